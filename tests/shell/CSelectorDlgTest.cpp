// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/view/CSelectorDlg.h"

#include "core/edit/SelectorRules.h"
#include "shell/app/ToolWindows.h"
#include "shell/base/AppSettings.h"
#include "shell/base/CommandTable.h"
#include "shell/document/CT7WinDoc.h"
#include "shell/view/CT7WinView.h"
#include "shell/view/MapGLWindow.h"

#include "FakeWindowUi.h"
#include "MnemonicText.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace t7 {
namespace {

using Row = SelectorRules::Row;

// The six fields in the order start x, y, z, end x, y, z.
const char* const FieldNames[6] = {"startX", "startY", "startZ", "endX", "endY", "endZ"};

// Counts the paint events a widget receives.
class SelectorTest : public ::testing::Test {
protected:
    // Runs before each test. The stored WindowStates group is removed first, before the view and
    // the tool windows are made, so that nothing an earlier test left there can reach them.
    void SetUp() override {
        AppSettings::Open()->remove(QStringLiteral("WindowStates"));
        view = std::make_unique<CT7WinView>(doc, commands);
        view->resize(200, 150);
        view->show();
        // A failed assertion here ends SetUp, and gtest then skips the test body, so no test runs
        // against a view that never reached the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // The view stands in for the main window that owns the tool windows.
        tools = std::make_unique<ToolWindows>(doc, *view, commands, *view);
        selector = tools->Selector();
        ASSERT_NE(selector, nullptr);
    }

    // Sets the selection on the document and never touches the dialog, so a test that reads the
    // fields afterwards also checks that the dialog follows changes made elsewhere.
    void Select(const Selection& s) { doc.selection.Set(s); }

    // Looks a spin box up by its object name. The names in FieldNames must therefore stay the same
    // as those the dialog gives its fields.
    QSpinBox* Field(const char* name) const {
        auto* field = selector->findChild<QSpinBox*>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }

    QPushButton* Button(const char* name) const {
        auto* button = selector->findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // Every field shows the matching number of the selection.
    void ExpectFieldsFollowSelection() const {
        // Indexes 0 to 2 are the start row and 3 to 5 the end row, with i % 3 as the axis. For
        // example i = 4 is endY: row End, axis 1.
        for (int i = 0; i < 6; ++i) {
            const Row row = i < 3 ? Row::Start : Row::End;
            EXPECT_EQ(Field(FieldNames[i])->value(),
                      SelectorRules::Coordinate(doc.selection.Get(), row, i % 3))
                << FieldNames[i];
        }
    }

    // The order of these members matters. The view is built on doc and commands, and the tool
    // windows on all three, so destruction in reverse order takes the users down before what they
    // refer to.
    CommandTable commands;
    CT7WinDoc doc{std::make_unique<test::FakeWindowUi>()};
    std::unique_ptr<CT7WinView> view;
    std::unique_ptr<ToolWindows> tools;
    CSelectorDlg* selector = nullptr;
};

TEST_F(SelectorTest, IsAHiddenToolWindowWithTheRowsAndHeadings) {
    EXPECT_FALSE(selector->isVisible());
    EXPECT_EQ(selector->windowTitle(), QStringLiteral("Selector"));
    EXPECT_TRUE(selector->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(selector->isModal());
    QStringList labels;
    // findChildren promises nothing about the layout, so the texts are gathered first and only
    // their presence is tested.
    for (const QLabel* label : selector->findChildren<QLabel*>())
        labels << test::ShownText(label->text());
    for (const char* text : {"X", "Y", "Z", "Selection Start:", "Selection End:"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
}

TEST_F(SelectorTest, RefreshShowsTheSelectionWithTheRangesOfEachAxis) {
    // Made with the document: its start-up selection.
    ExpectFieldsFollowSelection();
    // Compares the text as well as the value, since the text is what the user reads.
    EXPECT_EQ(Field("startX")->text(), QStringLiteral("128"));

    // Reaches both ends of the X range and the top of the Z range, so a field with too narrow a
    // range would clamp its number and fail the comparison.
    Select({0, 7, 1, 255, 200, 5});
    ExpectFieldsFollowSelection();
    EXPECT_EQ(Field("endX")->text(), QStringLiteral("255"));
    EXPECT_EQ(Field("startX")->text(), QStringLiteral("0"));
    // The limits belong to the axis and not to the other row: with start Z at 1, the end Z field
    // still has minimum 0. Indexes 2 and 5 are the Z fields, which stop at 5.
    for (int i = 0; i < 6; ++i) {
        QSpinBox* field = Field(FieldNames[i]);
        EXPECT_EQ(field->minimum(), 0) << FieldNames[i];
        EXPECT_EQ(field->maximum(), i % 3 == 2 ? 5 : 255) << FieldNames[i];
    }

    // An empty selection is shown as it is.
    Select({30, 7, 1, 12, 200, 5});
    // Start X 30 lies past end X 12. Both numbers must appear unchanged, neither swapped nor
    // pulled together.
    ExpectFieldsFollowSelection();
}

// One key press on one field, with the selection expected before and after it.
struct StepCase {
    std::string name;
    Selection before;
    const char* field;
    Qt::Key key;
    Selection after; // equal to before when the step is refused
};

// gtest finds this function by its argument type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

// Start and end are the same cube, so the start can only step down and the end only up; the
// opposite step would make the selection empty.
constexpr Selection OneCube{10, 20, 3, 10, 20, 3};
// Fills the whole Z range from 0 to 5, so an outward step in Z meets the limit of the range and
// not the other row.
constexpr Selection Column{10, 20, 0, 10, 20, 5};
// Start X is three past end X. A single step towards the end, 13 to 12, would still leave the axis
// empty, so the lock is tested on its own.
constexpr Selection EmptyX{13, 20, 3, 10, 20, 3};

class SelectorStepTest : public SelectorTest, public ::testing::WithParamInterface<StepCase> {};

// The dialog is never shown here; the key event goes straight to the spin box, which needs no
// visible window or focus for it.
TEST_P(SelectorStepTest, KeyStepChangesTheSelectionOrLeavesTheField) {
    const StepCase& c = GetParam();
    Select(c.before);
    QSpinBox* field = Field(c.field);
    QTest::keyClick(field, c.key);
    EXPECT_EQ(doc.selection.Get(), c.after);
    // Catches a refused step that still changed the number in the field. After StartXUpRefused,
    // startX must read 10 again and not 11.
    ExpectFieldsFollowSelection();
}

// The lambda at the end turns each case name into part of a test name, so the names must be unique
// and made of letters and digits. In StartXUpRefused, 11 would pass the end at 10, so the expected
// selection is the one it began with.
INSTANTIATE_TEST_SUITE_P(
    Keys, SelectorStepTest,
    ::testing::Values(
        StepCase{"StartXDown", OneCube, "startX", Qt::Key_Down, {9, 20, 3, 10, 20, 3}},
        StepCase{"StartXUpRefused", OneCube, "startX", Qt::Key_Up, OneCube},
        StepCase{"EndXUp", OneCube, "endX", Qt::Key_Up, {10, 20, 3, 11, 20, 3}},
        StepCase{"EndXDownRefused", OneCube, "endX", Qt::Key_Down, OneCube},
        StepCase{"StartYDown", OneCube, "startY", Qt::Key_Down, {10, 19, 3, 10, 20, 3}},
        StepCase{"EndZDown", Column, "endZ", Qt::Key_Down, {10, 20, 0, 10, 20, 4}},
        StepCase{"StartZAtZeroRefusesDown", Column, "startZ", Qt::Key_Down, Column},
        StepCase{"EndZAtFiveRefusesUp", Column, "endZ", Qt::Key_Up, Column},
        // A page key steps by one like an arrow.
        StepCase{"PageUpStepsOne", OneCube, "endY", Qt::Key_PageUp, {10, 20, 3, 10, 21, 3}},
        StepCase{"PageDownStepsOne", OneCube, "startY", Qt::Key_PageDown, {10, 19, 3, 10, 20, 3}},
        // An empty axis is locked from both rows; the other axes still step.
        StepCase{"EmptyStartDownRefused", EmptyX, "startX", Qt::Key_Down, EmptyX},
        StepCase{"EmptyStartUpRefused", EmptyX, "startX", Qt::Key_Up, EmptyX},
        StepCase{"EmptyEndUpRefused", EmptyX, "endX", Qt::Key_Up, EmptyX},
        StepCase{"EmptyEndDownRefused", EmptyX, "endX", Qt::Key_Down, EmptyX},
        StepCase{"EmptyXLeavesYFree", EmptyX, "endY", Qt::Key_Up, {13, 20, 3, 10, 21, 3}}),
    [](const ::testing::TestParamInfo<StepCase>& testInfo) { return testInfo.param.name; });

// Clicks the up or down arrow of a spin box.
void ClickArrow(QSpinBox* field, bool up) {
    // Where the arrows sit depends on the widget style, so the style itself is asked for the
    // rectangle. The field must already be laid out, which is why the caller shows the window
    // first.
    QStyleOptionSpinBox option;
    option.initFrom(field);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect arrow = field->style()->subControlRect(
        QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, field);
    // The rectangle is in the field's own coordinates, which is what mouseClick expects.
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

TEST_F(SelectorTest, ArrowClickChangesTheSelectionAndRedrawsTheView) {
    selector->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(selector));
    Select(OneCube);
    // Gives the events queued by showing and selecting their turn before the spy starts to count
    // frames.
    QApplication::processEvents();
    QSignalSpy frames(view->Viewport().Window(), &MapGLWindow::frameSwapped);

    ClickArrow(Field("endX"), true);
    EXPECT_EQ(doc.selection.Get(), (Selection{10, 20, 3, 11, 20, 3}));
    EXPECT_EQ(Field("endX")->value(), 11);
    // Drawing happens later, from the event loop, so the test waits up to two seconds for a frame
    // instead of looking at the count at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames.count() > 0; }, 2000));

    // Start X may now go up to meet the end, but no further.
    ClickArrow(Field("startX"), true);
    // The first click took start X from 10 to 11, where it meets the end. This second one would
    // make it 12 and must be refused.
    ClickArrow(Field("startX"), true);
    EXPECT_EQ(doc.selection.Get(), (Selection{11, 20, 3, 11, 20, 3}));
    EXPECT_EQ(Field("startX")->value(), 11);
}

// Types text into field as the user does: the field's text selected, the digits, then Tab.
void TypeInto(QSpinBox* field, const QString& text) {
    // Selecting the whole text makes the first digit replace the old number instead of being added
    // to it, and Tab moves the focus on, which ends the entry.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

TEST_F(SelectorTest, TypedNumbersAreNeverDroppedWhateverTheirOrder) {
    selector->show();
    // Keyboard focus only takes effect in the active window, so the typing below has to wait for
    // the activation.
    selector->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(selector));
    struct Typing {
        const char* field;
        const char* text;
    };
    const Selection typed{102, 84, 3, 105, 87, 4};
    const std::vector<std::vector<Typing>> orders = {
        // Start first: its Y and Z pass the one cube's end and take it along.
        {{"startX", "102"},
         {"startY", "84"},
         {"startZ", "3"},
         {"endX", "105"},
         {"endY", "87"},
         {"endZ", "4"}},
        // End first: its X comes before the start and takes it along.
        {{"endX", "105"},
         {"endY", "87"},
         {"endZ", "4"},
         {"startX", "102"},
         {"startY", "84"},
         {"startZ", "3"}},
    };
    for (const auto& order : orders) {
        // Both orders begin at the same cube. With the start typed first, Y 84 passes the end at
        // 72 and pulls it to 84, and Z 3 pulls the end from 1 to 3; the end numbers typed later
        // then give 105, 87, 4.
        Select({107, 72, 1, 107, 72, 1});
        for (const Typing& t : order)
            TypeInto(Field(t.field), QString::fromLatin1(t.text));
        EXPECT_EQ(doc.selection.Get(), typed) << "first typed: " << order[0].field;
        ExpectFieldsFollowSelection();
    }

    // A typed end before the start moves the start; Enter takes the number and hides the window.
    Select({10, 20, 3, 10, 20, 3});
    QSpinBox* endX = Field("endX");
    endX->setFocus();
    endX->selectAll();
    QTest::keyClicks(endX, QStringLiteral("5"));
    QTest::keyClick(endX, Qt::Key_Return);
    EXPECT_EQ(doc.selection.Get(), (Selection{5, 20, 3, 5, 20, 3}));
    ExpectFieldsFollowSelection();
    EXPECT_FALSE(selector->isVisible());
}

TEST_F(SelectorTest, JumpButtonsMoveTheCameraOnly) {
    const Selection s{10, 20, 3, 40, 60, 5};
    Select(s);
    struct Jump {
        const char* button;
        int x, y;
    };
    for (const Jump& jump : {Jump{"jumpStart", 10, 20}, Jump{"jumpEnd", 40, 60}}) {
        // Puts the camera back before each button, so that the second jump cannot pass on the
        // position left by the first.
        view->state.cameraX = view->state.cameraY = 128.0f;
        QTest::mouseClick(Button(jump.button), Qt::LeftButton);
        // The position is copied now because the view's own JumpTo below overwrites it.
        const float cameraX = view->state.cameraX, cameraY = view->state.cameraY;
        // Without this check, a button and a JumpTo that both did nothing would agree with each
        // other and pass.
        EXPECT_NE(cameraX, 128.0f) << jump.button;
        // Where the view's own jump to that column and row puts it.
        view->JumpTo(jump.x, jump.y);
        EXPECT_EQ(cameraX, view->state.cameraX) << jump.button;
        EXPECT_EQ(cameraY, view->state.cameraY) << jump.button;
        EXPECT_EQ(doc.selection.Get(), s) << jump.button;
    }
}

TEST_F(SelectorTest, JumpButtonsShowARedArrowAndTheirTextAsTooltip) {
    const struct {
        const char* button;
        const char* text;
    } cases[] = {{"jumpStart", "Jump to the start of the selection."},
                 {"jumpEnd", "Jump to the end of the selection."}};
    for (const auto& c : cases) {
        QPushButton* button = Button(c.button);
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.text));
        EXPECT_TRUE(button->text().isEmpty());
        const QImage arrow = button->icon().pixmap(QSize(8, 12)).toImage();
        // An icon may give back a pixmap of another size than the one asked for, and the pixel
        // positions below only make sense at 8 by 12.
        ASSERT_EQ(arrow.size(), QSize(8, 12));
        // Column 7 is the right edge and row 5 is near the middle of the height, so the arrow
        // points to the right with its shaft starting at column 0.
        const QColor tip = arrow.pixelColor(7, 5), shaft = arrow.pixelColor(0, 5);
        // The colour limits leave room for the exact shade of red, but both pixels must be fully
        // opaque.
        for (const QColor& red : {tip, shaft}) {
            EXPECT_GT(red.red(), 150);
            EXPECT_LT(red.green(), 60);
            EXPECT_EQ(red.alpha(), 255);
        }
        // The ground lets the button face show through, left of the head and around the shaft.
        EXPECT_EQ(arrow.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(arrow.pixelColor(7, 1).alpha(), 0);
        EXPECT_EQ(arrow.pixelColor(1, 2).alpha(), 0);
    }
}

TEST_F(SelectorTest, CloseBoxEscapeAndEnterHideTheWindow) {
    const std::function<void()> hiders[] = {
        [&] { selector->close(); },
        [&] { QTest::keyClick(selector, Qt::Key_Escape); },
        [&] { QTest::keyClick(selector, Qt::Key_Return); },
        // Enter on a focused jump button hides rather than jumps.
        [&] {
            Button("jumpStart")->setFocus();
            QTest::keyClick(Button("jumpStart"), Qt::Key_Return);
        },
    };
    for (const auto& hide : hiders) {
        // Set again for each way of hiding, so that a jump set off by any of them would show as a
        // moved camera.
        view->state.cameraX = 128.0f;
        selector->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(selector));
        hide();
        EXPECT_FALSE(selector->isVisible());
        EXPECT_EQ(view->state.cameraX, 128.0f);
        // Hiding must not destroy the window: the same object is still handed out and is shown
        // again in the next round.
        EXPECT_EQ(tools->Selector(), selector);
    }
}

} // namespace
} // namespace t7
