#pragma once
/// The consent answer the ads service needs before it starts. There is no dialog: consent is
/// given, and the answer arrives on the main thread.

#include <functional>

namespace MyFramework {

class AdsConsent {
public:
    /// Posts a call of `answer(true)` to the main thread; a missing action is ignored.
    static void View(std::function<void(bool)> answer);
};

}  // namespace MyFramework
