/*
 * Lets the user choose paper, size, units and direction, turns the choice into a PaperConfig with
 * the card's size in pixels, and previews a picture on that paper. Fields and m_page exchange
 * values through FieldsToPage and PageToFields. The page does the unit conversion, because
 * FieldsToPage hands over the numbers in the page's old units and switches the units last. Nearly
 * all handlers are built on that pair, some running it twice. OK only tries the configuration and
 * restores the dialog; the caller fetches the result with SavePaperConfig.
 */
#include "printing/frm_print_image.h"

#include "card/rounding.h"

#include "card/card_record.h"
#include "printing/frm_preview.h"
#include "printing/print_report.h"
#include "system/file_error.h"
#include "system/prompts.h"
#include "system/reporting_errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <limits>

namespace {
// The order must follow ReportUnit, since the combo box index is cast to that enum and back.
const QStringList kUnitTexts = {QStringLiteral("MM"), QStringLiteral("Inches"), QStringLiteral("Pixes"),
                                QStringLiteral("Characters"), QStringLiteral("Native")};

// Made anew on each call, so a later QLocale::setDefault takes effect. Group separators are
// neither written nor accepted: where the comma is the decimal sign and the point groups, 1.234 is
// refused instead of being read as 1234.
QLocale numberLocale()
{
    QLocale locale; // the user's locale, or what QLocale::setDefault chose
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// Rounds down and stops at the limits of the type, because converting a double outside the range
// of qint32 is undefined in C++. 793.70 gives 793.
qint32 floorToInt32(double value)
{
    const double floored = std::floor(value);
    // Written as a negated comparison so that NaN, which compares false with everything, ends here
    // too.
    if (!(floored > double(std::numeric_limits<qint32>::min())))
        return std::numeric_limits<qint32>::min();
    if (floored >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(floored);
}
}

PaperList::PaperList(QWidget* parent)
    : QListWidget(parent)
{
    // itemClicked comes from the mouse only. Keys and a drag to another row are reported by the
    // handlers below, and a row set by code gives no rowChosen at all.
    connect(this, &QListWidget::itemClicked, this, &PaperList::rowChosen);
}

void PaperList::keyPressEvent(QKeyEvent* event)
{
    // The base class moves the row, so a comparison before and after finds a change made by any
    // key. Up on the first row changes nothing and emits nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit rowChosen();
}

void PaperList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    // Read after the base class has handled the press, which is what makes the pressed row the
    // current one.
    m_rowAtPress = currentRow();
}

void PaperList::mouseReleaseEvent(QMouseEvent* event)
{
    // A release on the pressed row is a click; one on another row, after the
    // selection followed the mouse there, chooses that row all the same.
    QListWidget::mouseReleaseEvent(event);
    // When the row is still the pressed one, itemClicked has already reported it, and emitting
    // here would run the choice twice.
    if (currentRow() != m_rowAtPress && currentRow() >= 0)
        emit rowChosen();
    m_rowAtPress = -1;
}

TFrmprint::TFrmprint(QWidget* parent)
    : QDialog(parent)
    , m_report(std::make_unique<PrintReport>(m_page))
{
    // The controls must exist before FormCreate, which selects a row and fills the fields.
    createControls();
    FormCreate();
}

TFrmprint::~TFrmprint()
{
    // The preview refers to the report's printer: it goes first.
    destroyPreviewWindow();
}

void TFrmprint::destroyPreviewWindow()
{
    delete m_previewWindow;
    // Called from done and again from the destructor; the null pointer makes the second call
    // harmless and tells QuickRep1Preview that there is no window.
    m_previewWindow = nullptr;
}

void TFrmprint::done(int result)
{
    // accept and reject both end here, so the preview window goes however the dialog is closed.
    QDialog::done(result);
    destroyPreviewWindow();
}

QStringList TFrmprint::PaperListTexts()
{
    QStringList texts;
    // One text for each row in order, so that a list index is also a PaperRows index; selectedRow
    // relies on this.
    for (int row = 0; row < PaperRows::Count; ++row) {
        const QString text = PaperRows::row(row).text;
        // Rows 0 to 8 are filled up to 33 characters, so a text of 10 gets 23 spaces. A text
        // longer than that is not cut.
        if (row <= 8)
            texts << text.leftJustified(33, QLatin1Char(' '));
        else if (row == 9)
            texts << text + QLatin1Char(' ');
        else
            texts << text;
    }
    return texts;
}

QString TFrmprint::PaperSizeNames(int row)
{
    if (!PaperRows::isRow(row))
        return QString();
    return PaperSizes::displayName(PaperRows::row(row).paperSize);
}

QString TFrmprint::cardSizeMessage()
{
    return QStringLiteral("The card must be at least 1 pixel and at most 3000 mm wide and long, "
                          "and small enough to draw on this screen. Please enter another width or length.");
}

QString TFrmprint::FormatLength(double value)
{
    // Uses the locale ReadNumber reads with, so a length written here can be read back. A value
    // that is not finite skips the rounding.
    return numberLocale().toString(std::isfinite(value) ? roundToHundredths(value) : value, 'f', 2);
}

double TFrmprint::ReadNumber(const QString& text)
{
    bool ok = false;
    const double value = numberLocale().toDouble(text.trimmed(), &ok);
    // An empty field fails here as well as a malformed one, and so do texts for infinity or NaN,
    // which parse as numbers but are no length.
    if (!ok || !std::isfinite(value))
        throw FileError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

void TFrmprint::createControls()
{
    setObjectName(QStringLiteral("Frmprint"));
    setWindowTitle(QStringLiteral("Paper Set"));
    setFixedSize(440, 382);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 440, 289);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral(" Paper Set"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Report"));

    PaperSizeGB = new QGroupBox(QStringLiteral("Paper size"), TabSheet1);
    PaperSizeGB->setObjectName(QStringLiteral("PaperSizeGB"));
    PaperSizeGB->setGeometry(16, 8, 385, 197);

    ListBox1 = new PaperList(PaperSizeGB);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(12, 24, 177, 156);
    ListBox1->addItems(PaperListTexts());

    auto label = [this](const char* name, const QString& text, int top) {
        auto* l = new QLabel(text, PaperSizeGB);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(204, top + 3, 60, 16);
        return l;
    };
    auto edit = [](QWidget* parent, const char* name, const QRect& geometry) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(geometry);
        return e;
    };
    Label1 = label("Label1", QStringLiteral("Width"), 28);
    PageWidth = edit(PaperSizeGB, "PageWidth", QRect(268, 28, 100, 21));
    Label2 = label("Label2", QStringLiteral("Length"), 64);
    PageLength = edit(PaperSizeGB, "PageLength", QRect(268, 64, 100, 21));
    Label3 = label("Label3", QStringLiteral("Units"), 100);
    Units = new QComboBox(PaperSizeGB);
    Units->setObjectName(QStringLiteral("Units"));
    Units->setGeometry(268, 100, 100, 21);
    Units->addItems(kUnitTexts);
    Units->setCurrentIndex(0);
    Label4 = label("Label4", QStringLiteral("Direction"), 136);
    OrientationCB = new QComboBox(PaperSizeGB);
    OrientationCB->setObjectName(QStringLiteral("OrientationCB"));
    OrientationCB->setGeometry(268, 136, 100, 21);
    OrientationCB->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    OrientationCB->setCurrentIndex(0);

    // The margins take part in every transfer between fields and page, but
    // are never shown: all four stay 0.
    MarginsGB = new QGroupBox(QStringLiteral("Margins"), TabSheet1);
    MarginsGB->setObjectName(QStringLiteral("MarginsGB"));
    MarginsGB->setGeometry(16, 208, 385, 50);
    MarginsGB->hide();
    const char* marginNames[] = {"Topmargin", "BottomMargin", "LeftMargin", "RightMargin"};
    const char* marginLabels[] = {"Top", "Bottom", "Left", "Right"};
    // The three arrays run in parallel: index i gives the name, the label and the member to fill.
    // The fields start with 0 because FieldsToPage reads them too, and an empty one would throw.
    QLineEdit** marginFields[] = {&Topmargin, &BottomMargin, &LeftMargin, &RightMargin};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QLatin1String(marginLabels[i]), MarginsGB);
        l->setGeometry(8 + 94 * i, 22, 36, 16);
        *marginFields[i] = edit(MarginsGB, marginNames[i], QRect(44 + 94 * i, 20, 50, 21));
        (*marginFields[i])->setText(QStringLiteral("0"));
    }

    CheckBox1 = new QCheckBox(QStringLiteral("Auto Adjust to fit the new Paper Size"), TabSheet1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(24, 216, 360, 20);
    CheckBox1->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(112, 316, 75, 25);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(248, 316, 75, 25);
    // The Enter key formats a field and must not close the dialog.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    // The filter formats a field when it is left and holds back keys that do not belong in a
    // number.
    for (QLineEdit* field : numericFields())
        field->installEventFilter(this);
    connect(ListBox1, &PaperList::rowChosen, this, [this] { ListBox1Click(); });
    // activated is emitted for a choice by the user, not for setCurrentIndex, so PageToFields can
    // set the units without starting another conversion.
    connect(Units, &QComboBox::activated, this, [this] { UnitsChange(); });
    connect(Button1, &QPushButton::clicked, this, &TFrmprint::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFrmprint::Button2Click);
}

QList<QLineEdit*> TFrmprint::numericFields() const
{
    // saveState and restoreState match texts to fields by their position in this list.
    return {PageWidth, PageLength, Topmargin, BottomMargin, LeftMargin, RightMargin};
}

void TFrmprint::FormCreate()
{
    // Made without a parent, so it is deleted by destroyPreviewWindow and not by Qt's object tree.
    m_previewWindow = new TFrmPreview;
    m_report->clearPicture();
    selectRow(0);
    // Called directly because selecting a row by code gives no rowChosen.
    ListBox1Click();
    m_accepted = false;
    m_busy = false;
}

void TFrmprint::setReportTabVisible(bool visible)
{
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), visible);
}

int TFrmprint::selectedRow() const
{
    const int row = ListBox1->currentRow();
    // A list without a current row reports -1, which counts as row 0, so callers can pass the
    // result to PaperRows::row unchecked.
    return PaperRows::isRow(row) ? row : 0;
}

void TFrmprint::selectRow(int row)
{
    // Callers bring fields and page into line themselves, so the list's signals are held back.
    const QSignalBlocker blocker(ListBox1);
    ListBox1->setCurrentRow(row);
}

void TFrmprint::FieldsToPage()
{
    m_page.setPaperSize(PaperRows::row(selectedRow()).paperSize);
    // For a standard paper the typed width and length are not read; the page supplies them, and
    // PageToFields writes them over whatever stood in the fields.
    if (m_page.paperSize() == PaperSizes::Custom) {
        m_page.setWidth(ReadNumber(PageWidth->text()));
        m_page.setLength(ReadNumber(PageLength->text()));
    }
    m_page.setOrientation(OrientationCB->currentIndex() == 0 ? PageOrientation::Portrait
                                                              : PageOrientation::Landscape);
    // A field that is not a number throws FileError from here or from the lines above, with the
    // earlier values already on the page. Button1Click therefore restores the page as well as the
    // fields.
    m_page.setTopMargin(ReadNumber(Topmargin->text()));
    m_page.setBottomMargin(ReadNumber(BottomMargin->text()));
    m_page.setLeftMargin(ReadNumber(LeftMargin->text()));
    m_page.setRightMargin(ReadNumber(RightMargin->text()));
    // Set after all the numbers. Switching earlier would make the page take numbers typed in the
    // old units as if they were in the new ones.
    const int units = Units->currentIndex();
    if (units >= 0 && units < ReportUnitCount)
        m_page.setUnits(ReportUnit(units));
}

void TFrmprint::PageToFields()
{
    // The texts now hold the page's values at two decimals, so the next FieldsToPage reads the
    // rounded numbers and not the page's exact ones.
    PageWidth->setText(FormatLength(m_page.width()));
    PageLength->setText(FormatLength(m_page.length()));
    OrientationCB->setCurrentIndex(m_page.orientation() == PageOrientation::Landscape ? 1 : 0);
    Topmargin->setText(FormatLength(m_page.topMargin()));
    BottomMargin->setText(FormatLength(m_page.bottomMargin()));
    LeftMargin->setText(FormatLength(m_page.leftMargin()));
    RightMargin->setText(FormatLength(m_page.rightMargin()));
    Units->setCurrentIndex(int(m_page.units()));
}

void TFrmprint::LoadPaperConfig(const PaperConfig& Config)
{
    // A damaged Card.crd may hold values that the lists cannot show; those
    // fields fall back to the default paper's.
    const PaperConfig defaults = DefaultPaperConfig();
    // A row outside the table is replaced by the default paper's, as PaperRows::row must get a
    // valid one. Each value is checked by itself, so one bad entry does not discard the others.
    const int row = PaperRows::isRow(Config.PaperIndex()) ? Config.PaperIndex() : defaults.PaperIndex();
    const int units = Config.UnitsIndex() >= 0 && Config.UnitsIndex() < ReportUnitCount ? Config.UnitsIndex()
                                                                                        : defaults.UnitsIndex();
    const int orientation = Config.Orientation() == 0 || Config.Orientation() == 1 ? Config.Orientation()
                                                                                   : defaults.Orientation();
    // An infinite or NaN length would be written into the field as a text that ReadNumber refuses.
    const double width = std::isfinite(Config.PaperWidth()) ? Config.PaperWidth() : defaults.PaperWidth();
    const double length = std::isfinite(Config.PaperLength()) ? Config.PaperLength() : defaults.PaperLength();

    // Twice: the first pass reads the numbers in the units the page had and
    // switches it to the configuration's; the second reads them in those.
    for (int pass = 0; pass < 2; ++pass) {
        // Take a custom paper stored as 8.27 wide in inches while the page is in millimetres. The
        // first pass reads 8.27 mm and switches to inches, leaving about 0.33 on the page; the
        // second reads 8.27 again, now as inches.
        selectRow(row);
        PageWidth->setText(FormatLength(width));
        PageLength->setText(FormatLength(length));
        OrientationCB->setCurrentIndex(orientation);
        for (QLineEdit* margin : {Topmargin, BottomMargin, LeftMargin, RightMargin})
            margin->setText(QStringLiteral("0"));
        Units->setCurrentIndex(units);
        FieldsToPage();
    }
}

void TFrmprint::SavePaperConfig(PaperConfig& Config)
{
    // Sends the typed texts through the page, so that the configuration gets the page's own
    // values. For a standard paper these are the size of that paper.
    FieldsToPage();
    PageToFields();

    PaperConfig result; // every byte 0: margins, PaperReserved and padding
    result.setPaperIndex(selectedRow());
    result.setPaperWidth(ReadNumber(PageWidth->text()));
    result.setPaperLength(ReadNumber(PageLength->text()));
    result.setOrientation(OrientationCB->currentIndex());
    result.setUnitsIndex(Units->currentIndex());

    // The same page in screen pixels gives the card's size.
    Units->setCurrentIndex(int(ReportUnit::Pixels));
    FieldsToPage();
    PageToFields();
    const double across = ReadNumber(PageWidth->text());
    const double down = ReadNumber(PageLength->text());
    // A custom paper in landscape keeps its width and length as typed; the
    // card takes them exchanged. Standard sizes are exchanged by the page.
    if (OrientationCB->currentIndex() == 1 && PaperRows::row(selectedRow()).custom) {
        // With across 400 and down 600 in landscape, the card becomes 600 wide and 400 high. Pixel
        // sizes are rounded down, so a card never gets a pixel that the paper has only in part.
        result.setCardWidth(floorToInt32(down));
        result.setCardHeight(floorToInt32(across));
    } else {
        result.setCardWidth(floorToInt32(across));
        result.setCardHeight(floorToInt32(down));
    }
    // Assigned only at the end: if a field cannot be read, Config keeps its former content.
    Config = result;
}

void TFrmprint::ListBox1Click()
{
    reportingErrors([this] {
        // A row with its own size needs both passes. If the page was in inches, the first reads
        // 100 mm as 100 inches, switches to millimetres and shows 2540.00. The second writes
        // 100.00 again, and the page, now in millimetres, takes it as meant.
        for (int pass = 0; pass < 2; ++pass) {
            // UnitsChange does nothing while this is set, so half-filled fields do not reach the
            // page.
            m_busy = true;
            // A half-fold row shows its own size in millimetres.
            const PaperRows::Row row = PaperRows::row(selectedRow());
            // A custom row without a size of its own skips this and keeps the numbers and units
            // already in the fields.
            if (row.custom && !row.millimetres.isEmpty()) {
                Units->setCurrentIndex(int(ReportUnit::MM));
                PageWidth->setText(FormatLength(row.millimetres.width()));
                PageLength->setText(FormatLength(row.millimetres.height()));
            }
            m_busy = false;
            FieldsToPage();
            PageToFields();
        }
    });
}

void TFrmprint::UnitsChange()
{
    if (m_busy)
        return;
    reportingErrors([this] {
        // The page still has the old units here, so the field is read in those and shown in the
        // new ones: on a custom paper 25.40 in MM becomes 1.00 in Inches.
        FieldsToPage();
        PageToFields();
    });
}

void TFrmprint::PageWidthEnter(QLineEdit* Sender)
{
    // One text is enough for all fields, as only one has the focus at a time. It is not renewed by
    // Enter, so a refused value goes back to what stood there when the field was entered.
    m_savedText = Sender->text();
}

void TFrmprint::PageWidthExit(QLineEdit* Sender)
{
    const QString text = Sender->text();
    // An empty field may be left without a message; FieldsToPage refuses it later if it needs the
    // number.
    if (text.isEmpty())
        return;
    double value = 0;
    try {
        value = ReadNumber(text);
    } catch (const FileError& error) {
        prompts().error(error.message()); // the text stays as typed
        return;
    }
    if (value > MaxFieldValue) {
        prompts().message(QStringLiteral("the value is too big!"));
        // A number that is too big is replaced by the saved text, unlike a text that is no number,
        // which stays for correction.
        Sender->setText(m_savedText);
    } else {
        Sender->setText(FormatLength(value));
    }
}

void TFrmprint::PageWidthKeyPress(QLineEdit* Sender, QChar& Key)
{
    if (Key == QChar(13)) {
        // Enter formats the field as leaving it does, with the same messages.
        PageWidthExit(Sender);
        return;
    }
    if (Key == QChar(8) || (Key >= QLatin1Char('0') && Key <= QLatin1Char('9')))
        return;
    // Compared as a string because QLocale gives the decimal point as one. Only the locale's own
    // sign gets through, the one ReadNumber accepts.
    if (QString(Key) == numberLocale().decimalPoint())
        return;
    // A null character tells eventFilter to drop the key. A minus sign ends up here too.
    Key = QChar(0);
}

bool TFrmprint::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    // Events of other objects go straight to the base class.
    if (!field || !numericFields().contains(field))
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only focus moving between the dialog's controls counts; another
        // window (a message box) taking the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // If Enter makes PageWidthExit open a message box, the field loses the focus to that box.
        // Handled as leaving, this would check the same text again and open a second box.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (event->type() == QEvent::FocusIn)
            PageWidthEnter(field);
        else
            PageWidthExit(field);
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        QChar character;
        // The main Enter key and the one on the number pad both become character 13.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            character = QChar(13);
        else if (key->key() == Qt::Key_Backspace)
            character = QChar(8);
        else if (!key->text().isEmpty() && key->text().at(0).isPrint())
            character = key->text().at(0);
        else
            break; // keys without a character: arrows, Delete, shortcuts
        PageWidthKeyPress(field, character);
        // Returning true keeps the key from the field. Enter, Backspace, digits and the decimal
        // point are left unchanged and travel on.
        if (character.isNull())
            return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

TFrmprint::State TFrmprint::saveState() const
{
    // Takes the list's raw row, not selectedRow, so that a list without a current row is put back
    // that way.
    State state{m_page, {}, Units->currentIndex(), OrientationCB->currentIndex(), ListBox1->currentRow()};
    for (QLineEdit* field : numericFields())
        state.texts << field->text();
    return state;
}

void TFrmprint::restoreState(const State& state)
{
    // The page is copied back whole instead of being read from the fields, which would round it
    // and could throw.
    m_page = state.page;
    const QList<QLineEdit*> fields = numericFields();
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(state.texts.value(i));
    // Neither combo box change nor selectRow starts a handler that would convert the values just
    // restored.
    Units->setCurrentIndex(state.units);
    OrientationCB->setCurrentIndex(state.orientation);
    selectRow(state.row);
}

void TFrmprint::Button1Click()
{
    // Try the configuration that OK would give, and put the dialog back. A
    // card size of less than a pixel, or more paper than any printer takes,
    // keeps the dialog open; a field that is not a number is reported by the
    // caller's SavePaperConfig.
    const State state = saveState();
    bool refused = false;
    try {
        // Only for the trial; it is dropped once the sizes have been checked.
        PaperConfig config;
        SavePaperConfig(config);
        // Must be read before restoreState, which puts the former page back.
        const QSizeF paper = m_page.sizeMillimetres();
        // A card of 0.60 pixels was rounded down to 0 and is refused. The small allowance keeps a
        // paper of exactly the greatest size from failing through rounding in the unit conversion.
        refused = config.CardWidth() < 1 || config.CardHeight() < 1 || paper.width() > MaxCardMillimetres + 1e-6
            || paper.height() > MaxCardMillimetres + 1e-6 || !CardSizeDrawable(config.CardWidth(), config.CardHeight());
    } catch (const FileError&) {
    }
    // Runs after a FileError as well, since SavePaperConfig may have stopped half way; after a
    // full run it has left the dialog in pixels.
    restoreState(state);
    if (refused) {
        prompts().message(cardSizeMessage(), QString(), Prompts::Icon::Warning);
        return;
    }
    // Set before accept, which closes the dialog through done.
    m_accepted = true;
    accept();
}

void TFrmprint::Button2Click()
{
    m_accepted = false;
    reject();
}

void TFrmprint::PrintPicture(const QString& FileName)
{
    m_page.setTopMargin(0);
    m_page.setBottomMargin(0);
    m_page.setLeftMargin(0);
    m_page.setRightMargin(0);
    // Worked out after the margins are cleared, so the band covers the whole length of the page.
    m_report->setBandHeight(m_page.length() - m_page.topMargin() - m_page.bottomMargin());
    m_report->setImagePos(QPoint(0, 0));
    m_report->loadPicture(FileName);
    m_report->setAutoSize(true);
    // The report has one page, made when the preview asks for it.
    QuickRep1Preview();
}

void TFrmprint::QuickRep1Preview()
{
    // The window is gone once the dialog has been closed through done.
    if (!m_previewWindow)
        return;
    m_previewWindow->SetReport(m_report.get());
    // Adds the maximized flag and keeps the other state flags.
    m_previewWindow->setWindowState(m_previewWindow->windowState() | Qt::WindowMaximized);
    m_previewWindow->exec();
    // exec returns when the preview is closed. Taking the report away deletes the preview widget,
    // so nothing in the hidden window still points to the report's printer.
    m_previewWindow->SetReport(nullptr);
}
