/*
 * Copies one reading from a replaceable source into static fields.
 */
#include "framework/core/my_screen.h"

namespace MyFramework {
namespace {
std::function<MyScreen::Reading()>& Source() {
    static std::function<MyScreen::Reading()> source;
    return source;
}
}  // namespace

int MyScreen::width = 0;
int MyScreen::height = 0;
MyScreen::Rect MyScreen::safeArea;

void MyScreen::SetSource(std::function<Reading()> source) { Source() = std::move(source); }

void MyScreen::Update() {
    // Without a source the zeros overwrite any earlier size, so code that divides by height must
    // check it first.
    const Reading reading = Source() ? Source()() : Reading{};
    width = reading.width;
    height = reading.height;
    safeArea = reading.safeArea;
}

}  // namespace MyFramework
