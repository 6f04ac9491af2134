#pragma once

#include "gui/app/TfMainFrm.h"
#include "support/CoreFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The main window shown over a fresh application state, with a way to run a command whose
// modal dialog a test looks at or fills in.
class MainWindowFixture : public CoreFixture
{
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        beforeWindow();
        if (HasFatalFailure())
            return;
        window = std::make_unique<TfMainFrm>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_NE(window->fChInfo, nullptr);
    }
    // What a test needs in place before the window is made, such as files beside the program.
    virtual void beforeWindow() {}
    void TearDown() override
    {
        window.reset();
        CoreFixture::TearDown();
    }

    // Runs a command and hands the modal dialog it opens to `act`; a dialog `act` leaves open is
    // cancelled. False when the command opened no such dialog.
    template<typename Dialog>
    bool runCommand(int tag, const std::function<void(Dialog *)> &act)
    {
        bool seen = false;
        QTimer::singleShot(0, [&seen, act] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            seen = true;
            act(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        window->ExecuteCommand(tag);
        return seen;
    }

    std::unique_ptr<TfMainFrm> window;
};
