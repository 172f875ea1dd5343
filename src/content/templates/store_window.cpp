/*
 * Builds the DNA store window as a tree of widgets and wires them to the `StoreDNA` and
 * `StoreItem` components that run it. `BuildStoreWindow` lays out the box, title, hint, list and
 * close button, and has `AddFreeEntry` put one inactive entry into the list's content. Nothing is
 * kept here: the references written into `store` and `item` are what the components know of the
 * widgets, so a widget that is replaced needs its reference set again.
 */
#include "content/templates/service_windows.h"

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/scroll_list_layout.h"
#include "ui/services/store_window.h"

namespace vantrel::content {
namespace {

// Layout, canvas units.
constexpr float kBoxWidth = 660.0f;
constexpr float kBoxHeight = 380.0f;
constexpr float kListWidth = 580.0f;
constexpr float kListHeight = 136.0f;
constexpr float kEntryHeight = 112.0f;
constexpr float kPriceWidth = 230.0f;

std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

/// The free entry: the points on the left, the price and the waiting time on the right; the
/// whole entry is its button.
void AddFreeEntry(engine::Object& content, StoreDNA& store) {
    // The entry is 24 units narrower than the list (580 - 24 = 556) and 24 lower (136 - 112),
    // twice the list's spacing of 12. Change these sizes together.
    auto entry = TextButton(content, "", "FreeItemTemplate").Size(kListWidth - 24.0f, kEntryHeight).Colour(theme::kPanelRaised);
    auto& item = entry.Object().AddComponent<StoreItem>();
    entry.OnPress(engine::Ref<StoreItem>(item), &StoreItem::BuyItem);

    Icon(entry, "dna", 56.0f).Colour(theme::kAccent).Left(theme::kSpacing * 2.0f);
    auto amount = Label(entry, "", "Amount").Style(theme::kHeading).Bold().NoWrap().Colour(theme::kText).Size(90.0f, 56.0f);
    // `At` sets both coordinates, so the x that `Left` has just worked out is handed back and only
    // y is new. This needs `Left` to run before the argument is read, an order that C++17
    // guarantees for a chained call.
    amount.Left(theme::kSpacing * 3.0f + 56.0f).At(amount.Rect().anchoredPosition.x, 14.0f);
    item.textItem = engine::Ref<engine::ui::Text>(amount.Text());
    auto what =
        Label(entry, Text("ДНК за просмотр видео"), "What").Style(theme::kCaption).Colour(theme::kTextMuted).Size(200.0f, 44.0f);
    what.Left(theme::kSpacing * 3.0f + 56.0f).At(what.Rect().anchoredPosition.x, -26.0f);

    auto price = Widget(entry, "Price").Size(kPriceWidth, kEntryHeight - 16.0f).Right(theme::kSpacing * 1.5f);
    auto main =
        Label(price, "", "PriceMain").Style(theme::kTitle).Bold().Colour(theme::kPositive).Align(engine::TextAlignment::Right);
    main.Row(44.0f).Top(4.0f);
    item.textPriceMain = engine::Ref<engine::ui::Text>(main.Text());
    auto wait =
        Icon(price, "ring", 24.0f).Name("Wait").Colour(theme::kWarm).Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f}).At(0.0f, 12.0f);
    item.wait = wait.Object().SelfRef();
    wait.Object().SetActive(false);
    auto left = Label(price, "", "PriceNew").Style(theme::kCaption).Colour(theme::kWarm).Align(engine::TextAlignment::Right);
    left.Anchor({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f});
    // The right edge stops 32 units short of the price block's edge: 24 for the waiting ring and a
    // gap of 8, so the text and the ring can share a line.
    left.Rect().SetOffsets({0.0f, 4.0f}, {-32.0f, 44.0f});
    item.textPriceNew = engine::Ref<engine::ui::Text>(left.Text());

    // The discount marks of paid entries: never shown on the free one.
    auto discount = Icon(entry, "star", 30.0f).Colour(theme::kWarm).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At(-6.0f, -6.0f);
    item.discontPrice = engine::Ref<engine::ui::Image>(discount.Image());
    auto saleHolder = Widget(entry, "Sale").Size(80.0f, 28.0f).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(6.0f, -6.0f);
    auto sale = Label(saleHolder, "", "SaleText").Style(theme::kCaption).NoWrap();
    item.sale = engine::Ref<engine::ui::Text>(sale.Text());

    item.store = engine::Ref<StoreDNA>(store);
    // The entry is handed to the store as a template, so it stays inactive itself.
    entry.Object().SetActive(false);
    store.freeItemTemplate = entry.Object().SelfRef();
}

}  // namespace

engine::Object& BuildStoreWindow(engine::World& world) {
    auto canvas = ScreenCanvas(world, std::string(StoreDNA::kTemplate)).Order(kServiceWindowOrder);
    auto& store = canvas.Object().AddComponent<StoreDNA>();
    Shade(canvas);
    auto box = Panel(canvas, "Box").Size(kBoxWidth, kBoxHeight);
    auto title = Widget(box, "Title").Row(52.0f, theme::kSpacing * 2.0f).Top(theme::kSpacing * 2.0f);
    Icon(title, "dna", 36.0f).Colour(theme::kAccent).Left(0.0f);
    auto heading = Label(title, Text("Магазин ДНК"), "Text").Style(theme::kTitle).Bold().NoWrap().Fill();
    // Starts 48 units in, past the 36 of the icon and a gap of 12.
    heading.Rect().SetOffsets({48.0f, 0.0f}, {0.0f, 0.0f});
    // The extra 56 units put the hint 4 below the title row, which is 52 high.
    Label(box, Text("Посмотрите видео и получите ДНК бесплатно"), "Hint")
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .Row(30.0f, theme::kSpacing * 2.0f)
        .Top(theme::kSpacing * 2.0f + 56.0f);

    auto list = ScrollList(box, "List").Size(kListWidth, kListHeight).At(0.0f, 0.0f);
    auto& layout = list.Object().AddComponent<MyFramework::ScrollViewLayout>();
    layout.scroll = engine::Ref<engine::ui::ScrollView>(list.Scroll());
    layout.settings.space = {12, 12};
    store.scrollView = engine::Ref<MyFramework::ScrollViewLayout>(layout);
    AddFreeEntry(list.Content(), store);

    IconButton(box, "close", Text("Закрыть"), "Close")
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Bottom(theme::kSpacing * 2.0f)
        .Cancel()
        .OnPress(store, &StoreDNA::Hide);
    return canvas;
}

}  // namespace vantrel::content
