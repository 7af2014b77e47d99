// Answering message boxes and modal dialogs, of this process or another.
//
// A second thread watches the screen. Say what is coming before the call that blocks:
//
//     test::ExpectedBox box(IDNO);
//     frame.Close();
//     EXPECT_EQ(box.Text(), "Save the changes?");
//
// A message box that nobody expects fails the test with its text and a screenshot, and is dismissed.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/win/Handles.h"

namespace test {

struct Expectation;

// The next message box, answered with a button. Several are answered in the order in which they were made.
// The destructor waits for the box, and fails the test when none comes.
class ExpectedBox : win::Pinned {
public:
    explicit ExpectedBox(int answer = IDOK);
    // `look` runs on the box before it is answered, on the watching thread.
    ExpectedBox(int answer, std::function<void(HWND)> look);
    ~ExpectedBox();

    // These wait for the box.
    std::string Text() const;
    std::string Caption() const;

private:
    std::shared_ptr<Expectation> m_expectation;
};

// The next dialog whose caption contains the text. `work` runs on a thread of its own, and has to close the dialog;
// it may expect boxes and dialogs itself. The destructor waits for it, and fails the test when no dialog comes.
class ExpectedDialog : win::Pinned {
public:
    ExpectedDialog(std::string caption, std::function<void(HWND)> work);
    // Only presses a button.
    ExpectedDialog(std::string caption, int button);
    ~ExpectedDialog();

    void Wait() const;

private:
    std::shared_ptr<Expectation> m_expectation;
};

// The text of the box that pressing the dialog's button brings, once the box is answered and the dialog, which stays,
// takes input again.
std::string BoxOnPressing(HWND dialog, int id = IDOK);

// For a box that comes while its program shows no window: it is in front, and no hidden window owns it, so that
// Windows gives it a button on the taskbar.
void ExpectFindableAlone(HWND box);

// Work for the system's Open and Save dialogs: enters the path and confirms. A wide path is typed as the user would
// type it, whatever the code page holds.
std::function<void(HWND)> ChooseFile(std::string path);
std::function<void(HWND)> ChooseFile(std::wstring path);

// While one lives, unexpected boxes are dismissed and counted, and fail nothing.
class ToleratedBoxes : win::Pinned {
public:
    ToleratedBoxes();
    ~ToleratedBoxes();
    int Count() const;
};

// One look at the screen, taken by the watching thread.
void AnswerDialogs();

}  // namespace test
