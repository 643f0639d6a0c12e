// Every caption whole: in each language the program speaks, and at twice the
// scale (CTest runs these again with QT_SCALE_FACTOR=2), every visible label,
// button, check box, list of choices, tab and group title of every window and
// dialog has at least the room its text needs, and every row of a list shows
// whole without scrolling sideways.

#include "card_builder.h"
#include "designed_geometry.h"
#include "dialogs/new_card_dialog_controls.h"
#include "dialogs/frame_picture_dialog_controls.h"
#include "editor/main_window.h"
#include "main_window_controls.h"
#include "printing/paper_dialog_controls.h"
#include "printing/print_preview_controls.h"
#include "scripted_prompts.h"
#include "temp_program_folder.h"
#include "widgets/designed_layout.h"
#include "widgets/translation_loader.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kTranslations = QStringLiteral(QC_PROGRAM_DIR "/translations");

// Whether a push button's caption and icon fit in the part of the button the
// style draws them in.
bool captionFits(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        needed.rwidth() += button->iconSize().width();
        needed.setHeight(std::max(needed.height(), button->iconSize().height()));
    }
    return needed.width() <= inside.width() && needed.height() <= inside.height();
}

// The room a control's text needs, or an empty size for a control without
// text of its own.
QSize neededSize(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        return label->wordWrap() ? QSize(1, label->heightForWidth(label->width())) : label->sizeHint();
    }
    if (qobject_cast<const QToolButton*>(control) || qobject_cast<const QCheckBox*>(control)
        || qobject_cast<const QComboBox*>(control) || qobject_cast<const QTabBar*>(control))
        return control->sizeHint();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return QSize(group->minimumSizeHint().width(), 1);
    return {};
}

// The widest row of a list of rows, which must show whole in the list's
// viewport without scrolling sideways; null for a grid of icons, which wraps
// its texts.
const QListView* rowList(const QWidget* control)
{
    const auto* list = qobject_cast<const QListView*>(control);
    return list && list->viewMode() == QListView::ListMode ? list : nullptr;
}

QString widestRow(const QListView* list)
{
    QString widest;
    int widestWidth = -1;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
        const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
        const int width = list->sizeHintForIndex(index).width();
        if (width > widestWidth) {
            widestWidth = width;
            widest = index.data().toString();
        }
    }
    return widest;
}

// "class objectName 'text': size, needs size" of each visible control of
// window whose text is cut (for a list: its viewport and its widest row).
QStringList cutControls(QWidget* window)
{
    QStringList cut;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString text;
        bool fits = true;
        QSize needed;
        QSize room = control->size();
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            text = button->text();
            fits = (text.isEmpty() && button->icon().isNull()) || captionFits(button);
        } else if (const QListView* list = rowList(control)) {
            text = widestRow(list);
            room = list->viewport()->size();
            needed = QSize(list->sizeHintForColumn(0), 1);
            fits = room.width() >= needed.width();
        } else {
            needed = neededSize(control);
            fits = needed.isEmpty() || (control->width() >= needed.width() && control->height() >= needed.height());
            if (const auto* label = qobject_cast<const QLabel*>(control))
                text = label->text();
            else if (const auto* other = qobject_cast<const QAbstractButton*>(control))
                text = other->text();
            else if (const auto* group = qobject_cast<const QGroupBox*>(control))
                text = group->title();
            else if (const auto* list = qobject_cast<const QComboBox*>(control))
                text = list->currentText();
        }
        if (!fits)
            cut << QStringLiteral("%1 %2 '%3': %4x%5, needs %6x%7")
                       .arg(QLatin1String(control->metaObject()->className()), control->objectName(), text)
                       .arg(room.width())
                       .arg(room.height())
                       .arg(needed.width())
                       .arg(needed.height());
    }
    return cut;
}

// "class objectName: rect" of each visible control of window that lies, even
// in part, outside the window, where the user cannot reach it. What a scroll
// area scrolls into view does not count.
QStringList controlsOutside(QWidget* window)
{
    QStringList outside;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        bool scrolled = false;
        for (QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea*>(up);
        if (scrolled)
            continue;
        const QRect onWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(onWindow))
            outside << QStringLiteral("%1 %2: %3,%4 %5x%6")
                           .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                           .arg(onWindow.x())
                           .arg(onWindow.y())
                           .arg(onWindow.width())
                           .arg(onWindow.height());
    }
    return outside;
}

class NoCutText : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const QString language = QLatin1String(GetParam());
        if (language != QLatin1String("en")) {
            m_translation = std::make_unique<TranslationLoader>(QLocale(language), kTranslations);
            ASSERT_TRUE(m_translation->programTextsLoaded()) << GetParam();
        }
    }

    // Shows window as the user sees it and lists its cut controls.
    QString cutIn(QWidget& window)
    {
        window.show();
        QApplication::processEvents();
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
            EXPECT_EQ(window.devicePixelRatio(), 2.0) << "the scale in effect";
        }
        return cutControls(&window).join(QStringLiteral("; "));
    }

    TempProgramFolder program;
    ScriptedPrompts prompts;
    std::unique_ptr<TranslationLoader> m_translation;
};

} // namespace

TEST_P(NoCutText, InTheMainWindowWithACardOpen)
{
    MainWindow window(nullptr, false);
    prompts.answerOpenFile(writeEditingCard(program.myCard() + QStringLiteral("Card")) + QStringLiteral("Card.crd"));
    window.actions().open->trigger();
    ASSERT_FALSE(window.document().folder().isEmpty());
    EXPECT_EQ(cutIn(window).toStdString(), "");
    EXPECT_TRUE(changePictureButton(window)->isVisible());
}

TEST_P(NoCutText, InEveryDialog)
{
    NewCardDialog newCard;
    EXPECT_EQ(cutIn(newCard).toStdString(), "");
    FramePictureDialog picture;
    EXPECT_EQ(cutIn(picture).toStdString(), "");
    PaperDialog paper;
    EXPECT_EQ(cutIn(paper).toStdString(), "");
    PrintPreviewWindow preview;
    EXPECT_EQ(cutIn(preview).toStdString(), "");
}

// Every window opens within the screen's available room, its frame too, with
// every control inside it (CTest runs these at twice the scale on a screen of
// 800 x 600 pixels).
TEST_P(NoCutText, EveryWindowFitsTheScreen)
{
    NewCardDialog newCard;
    FramePictureDialog picture;
    PaperDialog paper;
    PrintPreviewWindow preview;
    for (QWidget* window : std::initializer_list<QWidget*>{&newCard, &picture, &paper, &preview}) {
        const std::string name = window->metaObject()->className();
        EXPECT_EQ(cutIn(*window).toStdString(), "") << name;
        const QRect room = window->screen()->availableGeometry();
        EXPECT_TRUE(room.contains(window->frameGeometry()))
            << name << " " << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on "
            << room.width() << "x" << room.height();
        EXPECT_EQ(controlsOutside(window).join(QStringLiteral("; ")).toStdString(), "") << name;
    }
}

// The picture dialog's view and turn buttons stand in two rows of three whose
// columns line up, however long the captions of a language are, and the
// controls above and below them widen with them.
TEST_P(NoCutText, PictureDialogButtonsInColumns)
{
    FramePictureDialog dialog;
    cutIn(dialog);
    const QPushButton* rows[2][3] = {{pictureDialogButton(dialog, "zoomOutButton"), pictureDialogButton(dialog, "fitButton"), pictureDialogButton(dialog, "zoomInButton")},
                                     {pictureDialogButton(dialog, "turnLeftButton"), pictureDialogButton(dialog, "flipButton"), pictureDialogButton(dialog, "turnRightButton")}};
    for (int column = 0; column < 3; ++column) {
        const QRect above = rows[0][column]->geometry();
        const QRect below = rows[1][column]->geometry();
        EXPECT_EQ(below.left(), above.left()) << column;
        EXPECT_EQ(below.width(), above.width()) << column;
        EXPECT_EQ(above.width(), rows[0][0]->width()) << "columns of one width: " << column;
        EXPECT_GT(below.top(), above.bottom()) << column;
    }
    // The column's other controls widen with the rows, all from its left
    // edge: their right edges lie where the design put them beside the
    // rows' (in English: the rows 153 pixels wide, OK and Cancel as wide as they).
    const int rowsRight = rows[0][2]->geometry().right();
    const std::pair<const QWidget*, int> designedWidths[] = {
        {pictureDialogButton(dialog, "ownPictureButton"), 155}, {cropHint(dialog), 153},         {cropGroup(dialog), 160},
        {separator(dialog), 159},        {pictureDialogButton(dialog, "okButton"), 153},         {pictureDialogButton(dialog, "cancelButton"), 153},
        {brightnessSlider(dialog), 160}, {contrastSlider(dialog), 160},   {toneBox(dialog), 160}};
    for (const auto& [control, width] : designedWidths) {
        EXPECT_EQ(control->x(), rows[0][0]->x()) << control->objectName().toStdString();
        EXPECT_EQ(control->geometry().right() - rowsRight, width - 153) << control->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NoCutText, ::testing::Values("en", "de", "fr", "es", "it", "pt_BR", "nl", "pl"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// In English the dialogs keep the look they were designed with, to a pixel
// or two (the picture dialog and the command bar are checked with their tests).
TEST(DesignedLook, PaperNewCardAndPreviewDialogsInEnglish)
{
    TempProgramFolder program;
    ScriptedPrompts prompts;
    PaperDialog paper;
    NewCardDialog newCard;
    PrintPreviewWindow preview;
    // On a smaller screen the New Card dialog and the preview give up room
    // (CTest runs this on a larger one).
    const QSize room = DesignedLayout::roomOnScreen(&newCard);
    if (room.width() < 1020 || room.height() < 520)
        GTEST_SKIP() << "a screen with room for 1020 x 520, not " << room.width() << " x " << room.height();
    for (QWidget* window : std::initializer_list<QWidget*>{&paper, &newCard, &preview}) {
        window->show();
        QApplication::processEvents();
    }
    // The paper list is as wide as its widest paper name, and the dialog and
    // what lies right of the list make room for it; the buttons keep their
    // shares of the dialog's width.
    const int wider = paperList(paper)->width() - 177;
    EXPECT_GE(wider, 0);
    EXPECT_LE(wider, 40) << "the longest English paper name";
    EXPECT_EQ(paper.size(), QSize(440 + wider, 382));
    const auto share = [wider](int x, int stretchBefore) { return x + qRound(wider * stretchBefore / 290.0); };
    EXPECT_EQ(newCard.size(), QSize(1020, 520));
    const struct {
        QWidget* window;
        QWidget* control;
        QRect designed; // in the window
    } controls[] = {
        {&paper, paperTabs(paper), {0, 0, 440 + wider, 289}},
        {&paper, paperList(paper), {30, 57, 177 + wider, 156}},
        {&paper, widthField(paper), {286 + wider, 61, 100, 21}},
        {&paper, directionBox(paper), {286 + wider, 169, 100, 21}},
        {&paper, autoAdjustBox(paper), {26, 241, 360, 20}},
        {&paper, paperDialogButton(paper, "okButton"), {share(112, 112), 316, 75, 25}},
        {&paper, paperDialogButton(paper, "cancelButton"), {share(248, 112 + 61), 316, 75, 25}},
        {&newCard, newCardControl(newCard, "templateGroup"), {8, 8, 560, 504}},
        {&newCard, newCardControl(newCard, "previewGroup"), {576, 8, 436, 345}},
        {&newCard, cardPreview(newCard), {592, 42, 400, 280}},
        {&newCard, newCardButton(newCard, "createButton"), {816, 376, 81, 31}},
        {&newCard, newCardButton(newCard, "cancelButton"), {930, 376, 81, 31}},
        {&preview, previewButton(preview, "wholePageButton"), {8, 8, 89, 50}},
        {&preview, previewButton(preview, "printerSetupButton"), {240, 8, 89, 50}},
        {&preview, previewButton(preview, "printButton"), {340, 8, 89, 50}},
        {&preview, previewButton(preview, "closeButton"), {512, 8, 89, 50}},
    };
    for (const auto& c : controls) {
        const QRect onWindow(c.control->mapTo(c.window, QPoint(0, 0)), c.control->size());
        const QRect relative = c.window == &preview ? onWindow.translated(-previewButtonBar(preview)->pos()) : onWindow;
        EXPECT_TRUE(nearDesign(relative, c.designed)) << c.control->objectName().toStdString();
    }
}
