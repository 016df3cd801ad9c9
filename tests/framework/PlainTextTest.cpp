/*
 * Feeds strings containing markup to the message box and to tooltips, and expects every character
 * back unchanged. ShowRealBox opens the box without a sink and copies its state into a ShownBox
 * from a timer that fires in the modal loop, because the box is gone once AfxMessageBox returns.
 * For tooltips, CToolTipDlg supplies the text and the driver rests the pointer on the name edit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <iterator>
#include <string>
#include <vector>

#include "framework/testing/CDialogDriver.h"
#include "framework/MessageBox.h"
#include "tests/framework/TestDialogs.h"

// Text that comes from outside (a file name, an argument) is shown exactly
// as given: markup in it is neither drawn as formatting nor followed.
namespace {

const char* const kMarkedUpTexts[] = {
    "incoming/<u>und</u>missing.sbd",
    "<img src=/no/such/picture>",
    // Read as rich text, the toolkit would load this "picture" until memory ran out.
    "<img src=/dev/zero>",
    "<b>bold</b> & <i>&amp;</i>",
};

// The text of the real box as its label draws it.
struct ShownBox {
    // Both formats start as AutoText, so a box or label that was not found fails the PlainText
    // comparison instead of passing unnoticed.
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
};

ShownBox ShowRealBox(const std::string& text) {
    CDialogDriver::EnsureHeadlessApplication();
    const MessageBoxSink previous = SetMessageBoxSink({});
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        shown.boxFormat = box->textFormat();
        // Qt gives the label that draws the message this object name. Looking at it as well shows
        // that the format set on the box reached the widget that renders the text.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.labelFormat = label->textFormat();
            shown.labelText = label->text();
        }
        box->accept();
    });
    AfxMessageBox(text);
    SetMessageBoxSink(previous);
    return shown;
}

TEST(PlainTextTest, AMessageBoxShowsMarkupAsPlainText) {
    for (const char* text : kMarkedUpTexts) {
        SCOPED_TRACE(text);
        const ShownBox shown = ShowRealBox(text);
        EXPECT_EQ(shown.boxFormat, Qt::PlainText);
        EXPECT_EQ(shown.labelFormat, Qt::PlainText);
        EXPECT_EQ(shown.labelText.toStdString(), text);
    }
}

class CToolTipDlg : public CTestDlg {
public:
    std::string OnNeedToolTipText(int id) const override {
        return id == IDC_NAME_EDIT ? m_toolTip : std::string();
    }
    std::string m_toolTip;
};

TEST(PlainTextTest, ATooltipShowsItsTextExactlyAsGiven) {
    CDialogDriver::EnsureHeadlessApplication();
    // Line breaks and the double space in "a  b" are included because rich text would collapse
    // them.
    std::vector<std::string> texts = {"Byte 3, bit 7: 1",
                                      "Byte 4, bits 0-6: 0x2D\nByte 5, bit 7: 1", "<p>a  b</p>\nc"};
    texts.insert(texts.end(), std::begin(kMarkedUpTexts), std::end(kMarkedUpTexts));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // A new dialog for each text keeps a tooltip from carrying over into the next round.
        CToolTipDlg dialog;
        dialog.m_toolTip = text;
        ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG));
        dialog.ShowWindow(SW_SHOW);
        CDialogDriver driver(dialog);
        driver.RestPointerOn(IDC_NAME_EDIT);
        EXPECT_EQ(driver.ShownToolTip(), text);
        driver.MovePointerOff(IDC_NAME_EDIT);
        dialog.EndDialog(IDCANCEL);
    }
}

}  // namespace
