// Window objects: how long they live, what they hear, and the codes of keys.
#include "platform/ui/loop.h"
#include "tests/support/recorded_boxes.h"
#include "tests/winpp/ui/notepad.h"
#include "winpp/ui/dc.h"

namespace {

using Windows = notepad::Test;

// Destroys itself at the first character.
class Fragile : public WLWin {
public:
    Fragile(WLWin* parent, int& deaths) : WLWin(parent, "Fragile"), deaths_(deaths) { Create(); }
    ~Fragile() override { ++deaths_; }

    bool OnKey(WLMessage& message) override {
        if (message.id == ui::WM_CHAR) Destroy();
        return false;
    }

    WLWin member{this, "Member"};

private:
    int& deaths_;
};

TEST_F(Windows, AHeapObjectDiesOnceWithItsWindowEvenFromItsOwnHandler) {
    Start();
    int deaths = 0;
    auto* fragile = new Fragile(&ActiveNote(), deaths);
    fragile->member.Create();
    new Fragile(fragile, deaths);
    const ui::Window window = fragile->Handle();
    fragile->SetFocus();
    user.Type("x");
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(GetWin(window), nullptr);
}

TEST_F(Windows, AnyOtherObjectIsOnlyDetachedAndMayDieFirst) {
    Start();
    int deaths = 0;
    ui::Window window;
    {
        Fragile on_stack(&ActiveNote(), deaths);
        on_stack.Destroy();
        EXPECT_EQ(deaths, 0);
        EXPECT_FALSE(on_stack.Handle());
        ASSERT_TRUE(on_stack.Create());
        window = on_stack.Handle();

        test::RecordedBoxes boxes;
        boxes.WillAnswer(os::Answer::Ok);
        WLWin::operator delete(GetWin(window));
        EXPECT_THAT(boxes.TakeTexts(), testing::ElementsAre(testing::HasSubstr("deletable")));
    }
    EXPECT_FALSE(ui::is_window(window));
}

TEST_F(Windows, AModifiedDocumentCanRefuseTheEndOfTheSession) {
    Start();
    const ui::Message ending{.window = frame->Handle(), .id = ui::WM_QUERYENDSESSION};
    EXPECT_EQ(ui::send_message(ending), 1);
    user.Type("x");
    const test::RecordedBoxes cancelling;
    EXPECT_EQ(ui::send_message(ending), 0);
}

TEST_F(Windows, ContextsGiveTheirCanvasItsToolsBack) {
    constexpr ui::Color kRed = ui::rgb(255, 0, 0);
    WLMemoryDC page({0, 0, 400, 200});
    {
        WLDC inner(page.Canvas());
        inner.SetTextColor(kRed);
        WLMemoryDC patch({100, 50, 300, 150});
        patch.Canvas().FillRect({100, 50, 101, 51}, kRed);
        patch.CopyTo(inner);
    }
    EXPECT_EQ(page.Canvas().tools.text_color, ui::kBlack);
    EXPECT_EQ(page.Canvas().Pixel({100, 50}), kRed);
    EXPECT_EQ(page.Canvas().Pixel({101, 51}), ui::kWhite);
}

TEST(KeyCodes, OnlyBindableKeysHaveOne) {
    constexpr ui::Modifiers kShift{.shift = true}, kCtrlShift{true, true}, kAlt{.alt = true};
    const struct {
        ui::MessageId id;
        int key;
        ui::Modifiers down;
        std::optional<int> code;
    } kCases[] = {
        {ui::WM_KEYDOWN, ui::VK_F5, kCtrlShift, 0x774},
        {ui::WM_KEYDOWN, ui::VK_F5, kShift, 0x374},
        {ui::WM_KEYDOWN, ui::VK_F11, {}, {}},
        {ui::WM_KEYDOWN, 'K', kCtrlShift, 0x54B},
        {ui::WM_SYSKEYDOWN, 'K', kAlt, 0x94B},
        {ui::WM_KEYDOWN, 'K', kShift, {}},
        {ui::WM_KEYDOWN, ui::VK_SPACE, kCtrlShift, {}},
        {ui::WM_KEYDOWN, ui::VK_TAB, kShift, 0x309},
        {ui::WM_SYSKEYDOWN, ui::VK_TAB, kAlt, {}},
        {ui::WM_KEYUP, ui::VK_F5, {}, {}},
        {ui::WM_CHAR, 'k', {}, 0x6B},
        {ui::WM_CHAR, '\r', {}, 13},
        {ui::WM_CHAR, '\r', kShift, {}},
        {ui::WM_CHAR, '\b', {}, {}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(key_code_of({.id = c.id, .key = c.key, .modifiers = c.down}), c.code) << c.key;

    const WLApp setup({.translate_alt_tab = true});
    EXPECT_EQ(key_code_of({.id = ui::WM_SYSKEYDOWN, .key = ui::VK_TAB, .modifiers = kAlt}), 0x909);
}

TEST(KeyCodes, TheLaterBindingWins) {
    KeyMap keys;
    keys.Add(key_code(ui::VK_F3), cmd::kFind);
    keys.Add(key_code(ui::VK_F3), cmd::kFindNext);
    EXPECT_EQ(keys.Find(key_code(ui::VK_F3)), cmd::kFindNext);
}

}  // namespace
