// Geometry, fonts, colours and layout of controls built from descriptions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <vector>

#include "GuiTest.h"
#include "TestForms.h"
#include "platform/vcl/qt/QtControl.h"

using namespace corvelle_test;

namespace {

// Both forms exist, still hidden, when a test body starts; tests that need a painted or focused
// window show it themselves.
class ControlTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Application->CreateForm(TestMain);
    Application->CreateForm(TestDialog);
  }
};

TEST_F(ControlTest, GrabbedFormHasItsStoredClientSizeAndShowsTheLabel) {
  TestMain->Show();
  QImage image = WidgetOf(TestMain)->grab().toImage();
  EXPECT_EQ(image.size(), QSize(451, 97));
  // The build filled in the description's setting.
  EXPECT_EQ(TestMain->Label1->Caption(), "Hello from the build");
  EXPECT_EQ(static_cast<QLabel*>(WidgetOf(TestMain->Label1))->text(), "Hello from the build");
  // A pixel near the corner serves as the background sample, as the label starts at 8, 8.
  QColor background = image.pixelColor(2, 2);
  int inked = 0;
  for (int x = 8; x < 8 + TestMain->Label1->Width(); ++x) {
    for (int y = 8; y < 8 + TestMain->Label1->Height(); ++y) {
      if (image.pixelColor(x, y) != background) ++inked;
    }
  }
  // Counting pixels that differ from the background proves that text was really painted, without
  // depending on the shapes of a particular font.
  EXPECT_GT(inked, 20);
  // Four pixels past the label's right edge the form shows through again, so the text does not
  // spill out of its bounds.
  EXPECT_EQ(image.pixelColor(8 + TestMain->Label1->Width() + 4, 12), background);
}

TEST_F(ControlTest, StoredGeometryAndFixedFrame) {
  TestMain->Show();
  QWidget* window = WidgetOf(TestMain);
  EXPECT_EQ(window->minimumSize(), QSize(451, 97));
  // Equal minimum and maximum sizes are what keeps the frame from being resized.
  EXPECT_EQ(window->maximumSize(), QSize(451, 97));
  EXPECT_EQ(WidgetOf(TestMain->Button1)->geometry(), QRect(368, 8, 75, 25));
  EXPECT_EQ(WidgetOf(TestMain->Button2)->geometry(), QRect(368, 48, 75, 25));
  // Centred on the screen, the stored Left and Top give way.
  QRect screen = window->screen()->availableGeometry();
  // The halving is integer division: on an available width of 800 the window starts (800 - 451) /
  // 2 = 174 pixels from the left edge of the area.
  EXPECT_EQ(window->x(), screen.x() + (screen.width() - 451) / 2);
}

TEST_F(ControlTest, StoredSansFontBecomesAnInstalledSansFontOfThatPixelHeight) {
  // QFontInfo describes the font really used for drawing, whereas QFont would only repeat the
  // family asked for.
  QFontInfo info(WidgetOf(TestMain->Label2)->font());
  EXPECT_TRUE(QFontDatabase::hasFamily(info.family())) << info.family().toStdString();
  EXPECT_NE(info.family(), "MS Sans Serif");
  EXPECT_EQ(info.pixelSize(), 11);
  EXPECT_FALSE(TestMain->Label2->ParentFont());
  EXPECT_TRUE(TestMain->Label1->ParentFont());
}

TEST_F(ControlTest, EachFontDescriptionIsResolvedOnceAndShared) {
  // Label2 stores a font of its own with the form's description.
  QFont form = ToQFont(TestMain->Font());
  // isCopyOf compares shared data, not equal settings, so a second font built from the same
  // description would fail here.
  EXPECT_TRUE(ToQFont(TestMain->Label2->Font()).isCopyOf(form));
  TFont bold;
  bold.Assign(TestMain->Font());
  bold.SetStyle({fsBold});
  QFont boldFont = ToQFont(bold);
  EXPECT_FALSE(boldFont.isCopyOf(form));
  EXPECT_TRUE(boldFont.bold());
  EXPECT_FALSE(form.bold());
  EXPECT_EQ(boldFont.pixelSize(), 11);
  // The colour is the palette's business, not the font's.
  bold.SetColor(clRed);
  // Red and bold gives the very font already made for bold, so a colour change must not lead to a
  // new font.
  EXPECT_TRUE(ToQFont(bold).isCopyOf(boldFont));
}

TEST_F(ControlTest, LabelFontColourAndAutoSize) {
  TLabel* label = TestMain->Label2;
  label->Font().SetColor(clBlue);
  EXPECT_EQ(WidgetOf(label)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(TestMain->Label1->Font().Color(), clWindowText);  // its own font only
  int before = label->Width();
  label->SetCaption("Processing Claims...");
  EXPECT_GT(label->Width(), before);
  // The width follows the caption at once, without the form being shown, and equals what the
  // widget itself asks for.
  EXPECT_EQ(label->Width(), WidgetOf(label)->sizeHint().width());
}

TEST_F(ControlTest, PanelsAlignTheirChildrenInsideTheBevels) {
  TestDialog->Show();
  EXPECT_EQ(WidgetOf(TestDialog->Panel1)->geometry(), QRect(0, 0, 410, 185));
  // Outer bevel raised, inner lowered: the client area is 2 pixels in.
  EXPECT_EQ(WidgetOf(TestDialog->Inner)->geometry(), QRect(2, 2, 406, 181));
  TestDialog->SetBorderStyle(bsSizeable);
  TestDialog->SetClientWidth(500);
  EXPECT_EQ(TestDialog->Panel1->Width(), 500);
  // A new client width passes from the form to the outer panel and on to the inner one, which
  // loses 2 pixels at either side: 500 - 4 = 496.
  EXPECT_EQ(TestDialog->Inner->Width(), 496);
}

// The description creates the buttons in the reverse of their tab order and
// the first tab stop last, inside two panels.
TEST_F(ControlTest, TabWalksTheControlsInTabOrderIntoPanelsFirst) {
  TestDialog->Show();
  QWidget* window = WidgetOf(TestDialog);
  window->activateWindow();
  // Qt reports a focus widget only for an active window, so the test stops here if activation
  // fails instead of sending keys to a null widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // The first button is listed again at the end because Tab must wrap round from the last stop to
  // the first.
  std::vector<TButton*> order = {TestDialog->Inside, TestDialog->Button1, TestDialog->Button2,
                                 TestDialog->Inside};
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(order[0])) << "not the first tab stop at first";
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(order[i])) << "after Tab " << i;
  }
}

TEST_F(ControlTest, ADisabledControlShowsItsTextGreyWhateverItsFontColour) {
  TestMain->Show();
  TButton* fix = TestMain->Button1;
  QWidget* button = WidgetOf(fix);
  QRect caption(15, 6, 45, 13);  // inside the frame, around "Fix"
  // Paints the button anew on each call and returns the lowest grey value, 0 for black to 255 for
  // white, found in the caption area. The text strokes are its darkest part, so a greyed caption
  // raises the result.
  auto darkest = [&] {
    QImage image = button->grab(caption).toImage().convertToFormat(QImage::Format_Grayscale8);
    int least = 255;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) least = std::min(least, qGray(image.pixel(x, y)));
    }
    return least;
  };
  int enabled = darkest();
  fix->SetEnabled(false);
  int disabled = darkest();
  EXPECT_LT(enabled, 64);
  // Comparing with the enabled reading, and asking for a clear gap, leaves room for differences in
  // smoothing and style.
  EXPECT_GT(disabled, enabled + 64);
  fix->Font().SetColor(clBlue);  // a colour of its own does not undo it
  // A palette holds separate colours for the disabled and active states. The font colour may go
  // into the active one only; the disabled entry has to stay the application's, or a disabled
  // button would look enabled.
  EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::ButtonText),
            QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
  EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 255));
}

}  // namespace
