#include "tests/support/Dialogs.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "platform/win/Text.h"
#include "tests/support/Desktop.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Wait.h"

namespace test {

struct Expectation {
    bool isBox = false;
    int answer = 0;
    std::string caption;
    std::string text;
    std::function<void(HWND)> work;
    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
};

namespace {

constexpr int kBoxTextId = 0xFFFF;
constexpr int kBoxIconId = stc1;

// Never destroyed, since the watching thread outlives main.
std::mutex& mutex = *new std::mutex;
auto& waiting = *new std::vector<std::shared_ptr<Expectation>>;
auto& answered = *new std::set<HWND>;
std::atomic<bool> tolerating = false;
std::atomic<int> tolerated = 0;

bool IsMessageBox(HWND dialog) {
    // The file dialogs use the same two ids, but have more labels.
    const auto isBoxPart = [](HWND label) {
        return ::GetDlgCtrlID(label) == kBoxTextId || ::GetDlgCtrlID(label) == kBoxIconId;
    };
    return ::GetDlgItem(dialog, kBoxTextId) && ::GetDlgItem(dialog, kBoxIconId) &&
           std::ranges::all_of(Descendants(dialog, "Static"), isBoxPart);
}

// A dialog can be visible while WM_INITDIALOG still fills it; once it answers a message, its loop is running.
bool IsReady(HWND dialog) {
    constexpr UINT kMilliseconds = 200;
    return ::SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_NORMAL, kMilliseconds, nullptr) != 0;
}

bool Offers(HWND box, int button) {
    return ::IsWindowVisible(::GetDlgItem(box, button));
}

void Dismiss(HWND box) {
    for (int button : {IDCANCEL, IDNO, IDOK, IDABORT}) {
        if (Offers(box, button)) return PostCommand(box, button);
    }
}

std::shared_ptr<Expectation> Take(const std::function<bool(const Expectation&)>& fits) {
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find_if(waiting, [&](const auto& expectation) { return fits(*expectation); });
    if (found == waiting.end()) return nullptr;
    const std::shared_ptr<Expectation> expectation = *found;
    waiting.erase(found);
    expectation->started = true;
    return expectation;
}

void AnswerBox(HWND box) {
    const std::string caption = win::WindowText(box);
    const std::string text = win::ItemText(box, kBoxTextId);
    const auto expectation = Take([](const Expectation& candidate) { return candidate.isBox; });
    if (expectation && Offers(box, expectation->answer)) {
        if (expectation->work) expectation->work(box);
        PostCommand(box, expectation->answer);
    } else {
        if (!expectation && tolerating) {
            ++tolerated;
        } else {
            ADD_FAILURE() << "Unexpected box \"" << caption << "\": " << text
                          << "\nScreenshot: " << FailureScreenshot();
        }
        Dismiss(box);
    }
    if (!expectation) return;
    expectation->caption = caption;
    expectation->text = text;
    (void)WaitUntil([&] { return !::IsWindowVisible(box); });
    expectation->finished = true;
}

bool StartWorkOn(HWND dialog) {
    const std::string caption = win::WindowText(dialog);
    const auto expectation = Take([&](const Expectation& candidate) {
        return !candidate.isBox && caption.find(candidate.caption) != std::string::npos;
    });
    if (!expectation) return false;
    std::thread([=] {
        try {
            expectation->work(dialog);
            WaitUntilGone(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            PostCommand(dialog, IDCANCEL);
        }
        expectation->finished = true;
    }).detach();
    return true;
}

std::shared_ptr<Expectation> Expect(bool isBox, int answer, std::string caption, std::function<void(HWND)> work) {
    auto expectation = std::make_shared<Expectation>();
    expectation->isBox = isBox;
    expectation->answer = answer;
    expectation->caption = std::move(caption);
    expectation->work = std::move(work);
    const std::lock_guard lock(mutex);
    return waiting.emplace_back(std::move(expectation));
}

void WaitFor(Expectation& expectation) {
    // A test that is being aborted has its failure already.
    const bool aborting = std::uncaught_exceptions() > 0;
    if (!aborting) (void)WaitUntil([&] { return expectation.started.load(); });
    if (Take([&](const Expectation& candidate) { return &candidate == &expectation; })) {
        expectation.finished = true;
        if (aborting) return;
        ADD_FAILURE() << "Expected in vain: " << (expectation.isBox ? "a message box" : expectation.caption)
                      << "\nScreenshot: " << FailureScreenshot();
    }
    while (!WaitUntil([&] { return expectation.finished.load(); })) {
    }
}

}  // namespace

ExpectedBox::ExpectedBox(int answer) : m_expectation(Expect(/*isBox=*/true, answer, {}, {})) {}

ExpectedBox::ExpectedBox(int answer, std::function<void(HWND)> look)
    : m_expectation(Expect(/*isBox=*/true, answer, {}, std::move(look))) {}

ExpectedBox::~ExpectedBox() {
    WaitFor(*m_expectation);
}

std::string ExpectedBox::Text() const {
    WaitFor(*m_expectation);
    return m_expectation->text;
}

std::string ExpectedBox::Caption() const {
    WaitFor(*m_expectation);
    return m_expectation->caption;
}

ExpectedDialog::ExpectedDialog(std::string caption, std::function<void(HWND)> work)
    : m_expectation(Expect(/*isBox=*/false, 0, std::move(caption), std::move(work))) {}

ExpectedDialog::ExpectedDialog(std::string caption, int button)
    : ExpectedDialog(std::move(caption), [button](HWND dialog) { PostCommand(dialog, button); }) {}

ExpectedDialog::~ExpectedDialog() {
    Wait();
}

void ExpectedDialog::Wait() const {
    WaitFor(*m_expectation);
}

std::string BoxOnPressing(HWND dialog, int id) {
    const ExpectedBox box;
    Press(dialog, id);
    std::string text = box.Text();
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(dialog); })) << "After the box \"" << text << "\"";
    return text;
}

void ExpectFindableAlone(HWND box) {
    // The button goes to a top-level window without owner that is no tool window, or to one that asks for it.
    const HWND owner = ::GetWindow(box, GW_OWNER);
    const LONG_PTR style = ::GetWindowLongPtrA(box, GWL_EXSTYLE);
    EXPECT_FALSE(owner && !::IsWindowVisible(owner)) << "owned by a hidden " << win::WindowClassName(owner);
    EXPECT_EQ(::GetAncestor(box, GA_PARENT), ::GetDesktopWindow());
    EXPECT_TRUE((style & WS_EX_APPWINDOW) || (!owner && !(style & WS_EX_TOOLWINDOW)))
        << "without a taskbar button: owned by " << win::WindowClassName(owner) << ", extended style " << style;
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == box; }))
        << "behind " << win::WindowText(::GetForegroundWindow());
}

std::function<void(HWND)> ChooseFile(std::string path) {
    return [path](HWND dialog) {
        SetText(dialog, ::IsWindowVisible(::GetDlgItem(dialog, cmb13)) ? cmb13 : edt1, path);
        PostCommand(dialog, IDOK);
    };
}

std::function<void(HWND)> ChooseFile(std::wstring path) {
    return [path](HWND dialog) {
        const HWND field = ::GetDlgItem(dialog, ::IsWindowVisible(::GetDlgItem(dialog, cmb13)) ? cmb13 : edt1);
        ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        PostCommand(dialog, IDOK);
    };
}

ToleratedBoxes::ToleratedBoxes() {
    tolerated = 0;
    tolerating = true;
}

ToleratedBoxes::~ToleratedBoxes() {
    tolerating = false;
}

int ToleratedBoxes::Count() const {
    return tolerated;
}

void AnswerDialogs() {
    std::erase_if(answered, [](HWND window) { return !::IsWindowVisible(window); });
    for (HWND window : TopWindows()) {
        if (answered.contains(window) || win::WindowClassName(window) != "#32770") continue;
        if (!::IsWindowEnabled(window) || !IsReady(window)) continue;
        if (IsMessageBox(window)) {
            answered.insert(window);
            AnswerBox(window);
        } else if (StartWorkOn(window)) {
            answered.insert(window);
        }
    }
}

}  // namespace test
