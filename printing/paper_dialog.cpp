/*
 * Lets the user pick a card's paper by row, size, unit and direction, while a ReportPage, m_page,
 * does the unit conversion behind the widgets. Data goes round in a loop: fieldsToPage reads the
 * widgets into the page, and pageToFields writes the page's numbers back, so a new unit or row
 * comes back as converted text. The page takes its new unit last, which is why filling the fields
 * from outside needs two passes. OK tries the whole save and undoes it, and the caller's
 * savePaperConfig then does it for good. Unreadable numbers travel as FileError up to the handler
 * the user set off.
 */
#include "printing/paper_dialog.h"

#include "card/card_record.h"
#include "card/paper_choice.h"
#include "card/rounding.h"
#include "system/file_error.h"
#include "system/prompts.h"
#include "system/reporting_errors.h"
#include "widgets/designed_layout.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The units list, in the order of the units' numbers.
QStringList unitTexts()
{
    // The combo box index is cast straight to ReportUnit and back, so reordering these texts would
    // change which unit a choice sets.
    return {QCoreApplication::translate("PaperDialog", "MM"), QCoreApplication::translate("PaperDialog", "Inches"),
            QCoreApplication::translate("PaperDialog", "Pixes"),
            QCoreApplication::translate("PaperDialog", "Characters"),
            QCoreApplication::translate("PaperDialog", "Native")};
}

// Serves formatLength, readNumber and the key filter alike, so a number the dialog writes is one
// it can read, and the decimal key it lets through is the one the parser expects.
QLocale numberLocale()
{
    QLocale locale; // the user's locale, or what QLocale::setDefault chose
    // Numbers are written without thousands separators, and text holding one is refused: in a
    // German locale 1.234 is an error and does not turn into 1234.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}
}

PaperList::PaperList(QWidget* parent)
    : QListWidget(parent)
{
    // itemClicked comes from the mouse, so setting the row from code emits nothing here. The key
    // and release handlers below add the cases that a plain click does not cover.
    connect(this, &QListWidget::itemClicked, this, &PaperList::rowChosen);
}

void PaperList::keyPressEvent(QKeyEvent* event)
{
    // Comparing the row before and after the base class handles the key leaves out keys that move
    // nothing, such as Up on the first row.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit rowChosen();
}

void PaperList::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first because it moves the current row to the one under the mouse, and
    // that is the row to remember.
    QListWidget::mousePressEvent(event);
    m_rowAtPress = currentRow();
}

void PaperList::mouseReleaseEvent(QMouseEvent* event)
{
    // A release on the pressed row is a click; one on another row, after the
    // selection followed the mouse there, chooses that row all the same.
    QListWidget::mouseReleaseEvent(event);
    // With the row unchanged since the press, itemClicked has already reported the choice, and
    // emitting here too would run the handler twice.
    if (currentRow() != m_rowAtPress && currentRow() >= 0)
        emit rowChosen();
    m_rowAtPress = -1;
}

PaperDialog::PaperDialog(QWidget* parent)
    : QDialog(parent)
{
    // The controls must exist first: setUp selects a row and writes into the fields.
    createControls();
    setUp();
}

QStringList PaperDialog::paperListTexts()
{
    QStringList texts;
    for (int row = 0; row < PaperRows::Count; ++row) {
        // The row's own text is the key looked up in the PaperRows context; with no translation
        // loaded it comes back unchanged.
        const QString text = QCoreApplication::translate("PaperRows", PaperRows::row(row).text.toLatin1().constData());
        // Rows 0 to 8 are padded with spaces to 33 characters. leftJustified does not cut, so a
        // longer translation stays whole.
        if (row <= 8)
            texts << text.leftJustified(33, QLatin1Char(' '));
        else if (row == 9)
            texts << text + QLatin1Char(' ');
        else
            texts << text;
    }
    return texts;
}

QString PaperDialog::paperSizeName(int row)
{
    // A number outside the catalogue gives a null string, so PaperRows::row is not asked for a row
    // that does not exist.
    if (!PaperRows::isRow(row))
        return QString();
    return PaperSizes::displayName(PaperRows::row(row).paperSize);
}

QString PaperDialog::cardSizeMessage()
{
    // The limits are written out in the text, so a change to MaxCardMillimetres or to the tests in
    // ok() has to be made here and in the translations too.
    return tr("The card must be at least 1 pixel and at most 3000 mm wide and long, "
                          "and small enough to draw on this screen. Please enter another width or length.");
}

QString PaperDialog::formatLength(double value)
{
    // Two decimals at all times: 210 becomes 210.00. Infinity and NaN skip the rounding and go to
    // toString as they are.
    return numberLocale().toString(std::isfinite(value) ? roundToHundredths(value) : value, 'f', 2);
}

double PaperDialog::readNumber(const QString& text)
{
    bool ok = false;
    // Blanks around the number are ignored, but an empty text fails to convert and so throws.
    const double value = numberLocale().toDouble(text.trimmed(), &ok);
    // The finite test keeps infinity and NaN out of the page's arithmetic. The message quotes the
    // text as typed, blanks included.
    if (!ok || !std::isfinite(value))
        throw FileError(tr("'%1' is not a valid floating point value").arg(text));
    return value;
}

void PaperDialog::createControls()
{
    setObjectName(QStringLiteral("paperDialog"));
    setWindowTitle(tr("Paper Set"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setAccessibleName(tr("Paper settings"));
    tabs->setMinimumSize(440, 289);

    // Made without a parent because addTab hands it to the tab widget, which then owns it.
    paperTab = new QWidget;
    paperTab->setObjectName(QStringLiteral("paperTab"));
    tabs->addTab(paperTab, tr(" Paper Set"));

    paperSizeGroup = new QGroupBox(tr("Paper size"), paperTab);
    paperSizeGroup->setObjectName(QStringLiteral("paperSizeGroup"));
    paperSizeGroup->setMinimumSize(385, 197);

    paperList = new PaperList(paperSizeGroup);
    paperList->setObjectName(QStringLiteral("paperList"));
    paperList->setAccessibleName(tr("Paper"));
    paperList->addItems(paperListTexts());
    // Every paper's whole name shows, in any language; the dialog grows with the list.
    paperList->setFixedSize(DesignedLayout::listSize(paperList, QSize(177, 156)));

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, paperSizeGroup);
        l->setObjectName(QLatin1String(name));
        l->setMinimumSize(60, 16);
        return l;
    };
    // The fields take the width of their column, which a longer unit or
    // direction in the lists below may widen.
    auto edit = [](QWidget* parent, const char* name, QSize size) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setMinimumSize(size);
        // Ignored keeps the line edit's own width hint out of the column, so the minimum size and
        // the two lists decide how wide it is.
        e->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        return e;
    };
    widthLabel = label("widthLabel", tr("Width"));
    widthField = edit(paperSizeGroup, "widthField", QSize(100, 21));
    lengthLabel = label("lengthLabel", tr("Length"));
    lengthField = edit(paperSizeGroup, "lengthField", QSize(100, 21));
    unitsLabel = label("unitsLabel", tr("Units"));
    unitsBox = new QComboBox(paperSizeGroup);
    unitsBox->setObjectName(QStringLiteral("unitsBox"));
    unitsBox->setMinimumSize(100, 21);
    unitsBox->addItems(unitTexts());
    unitsBox->setCurrentIndex(0);
    directionLabel = label("directionLabel", tr("Direction"));
    directionBox = new QComboBox(paperSizeGroup);
    directionBox->setObjectName(QStringLiteral("directionBox"));
    directionBox->setMinimumSize(100, 21);
    directionBox->addItems({tr("Portrait"), tr("Landscape")});
    directionBox->setCurrentIndex(0);

    // The list on the left; a label and its field in each of four rows
    // 36 pixels apart on the right.
    auto* fields = new QGridLayout;
    fields->setContentsMargins(0, 4, 0, 0);
    fields->setHorizontalSpacing(4);
    fields->setVerticalSpacing(14);
    const QList<std::pair<QLabel*, QWidget*>> rows = {
        {widthLabel, widthField}, {lengthLabel, lengthField}, {unitsLabel, unitsBox}, {directionLabel, directionBox}};
    for (int row = 0; row < rows.size(); ++row) {
        fields->addWidget(rows[row].first, row, 0);
        fields->addWidget(rows[row].second, row, 1);
    }
    // An empty row below the last one takes the spare height, which keeps the four rows together
    // at the top.
    fields->setRowStretch(rows.size(), 1);
    auto* paperSizeLayout = new QHBoxLayout(paperSizeGroup);
    paperSizeLayout->setContentsMargins(DesignedLayout::insideGroup(paperSizeGroup, QMargins(12, 24, 17, 17)));
    paperSizeLayout->setSpacing(15);
    paperSizeLayout->addWidget(paperList, 0, Qt::AlignTop);
    paperSizeLayout->addLayout(fields, 1);

    autoAdjustBox = new QCheckBox(tr("Auto Adjust to fit the new Paper Size"), paperTab);
    autoAdjustBox->setObjectName(QStringLiteral("autoAdjustBox"));
    autoAdjustBox->setMinimumSize(360, 20);
    autoAdjustBox->setChecked(true);

    auto* paperLayout = new QVBoxLayout(paperTab);
    paperLayout->setContentsMargins(16, 8, 35, 0);
    paperLayout->setSpacing(0);
    paperLayout->addWidget(paperSizeGroup, 0, Qt::AlignLeft);
    paperLayout->addSpacing(11);
    auto* autoAdjustRow = new QHBoxLayout;
    autoAdjustRow->addSpacing(8);
    autoAdjustRow->addWidget(autoAdjustBox);
    autoAdjustRow->addStretch(1);
    paperLayout->addLayout(autoAdjustRow);
    paperLayout->addStretch(1);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // The Enter key formats a field and must not close the dialog.
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    DesignedLayout::sizeButton(okButton, QSize(75, 25));
    DesignedLayout::sizeButton(cancelButton, QSize(75, 25));

    // The buttons share the room beside them as designed (112, 61 and 117
    // pixels of 440), however wide the pages make the dialog.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    // With both buttons 75 wide the row adds up to 112 + 75 + 61 + 75 + 117 = 440, the minimum
    // width of the tabs.
    buttons->addStretch(112);
    buttons->addWidget(okButton);
    buttons->addStretch(61);
    buttons->addWidget(cancelButton);
    buttons->addStretch(117);
    auto* layout = new QVBoxLayout(this);
    // The dialog takes exactly the size its layout asks for and the user cannot resize it.
    // Activating the layout below settles that size before the dialog is first shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 41);
    layout->setSpacing(27);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    layout->activate();

    // Focus changes and keys of both fields pass through eventFilter, which turns them into
    // fieldEntered, fieldLeft and fieldKeyPress.
    for (QLineEdit* field : numericFields())
        field->installEventFilter(this);
    connect(paperList, &PaperList::rowChosen, this, [this] { paperRowChosen(); });
    // activated is sent when the user picks an entry and not by setCurrentIndex, so pageToFields
    // and restoreState can set the unit without starting a conversion.
    connect(unitsBox, &QComboBox::activated, this, [this] { unitsChanged(); });
    connect(okButton, &QPushButton::clicked, this, &PaperDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &PaperDialog::cancel);
}

QList<QLineEdit*> PaperDialog::numericFields() const
{
    // saveState stores the texts in this order and restoreState puts them back by position, so
    // both depend on the order staying fixed.
    return {widthField, lengthField};
}

void PaperDialog::setUp()
{
    // Selecting from code does not run the row handler, so it is called by hand to bring the
    // fields and the page in line with row 0.
    selectRow(0);
    paperRowChosen();
    m_accepted = false;
    m_busy = false;
}

int PaperDialog::selectedRow() const
{
    // With nothing selected currentRow is -1; row 0 stands in, so callers can look up the
    // catalogue without a check.
    const int row = paperList->currentRow();
    return PaperRows::isRow(row) ? row : 0;
}

void PaperDialog::selectRow(int row)
{
    // The list stays silent for this change, and the caller brings the fields up to date itself.
    const QSignalBlocker blocker(paperList);
    paperList->setCurrentRow(row);
}

void PaperDialog::fieldsToPage()
{
    // The paper size goes first because it decides whether the typed numbers count at all.
    m_page.setPaperSize(PaperRows::row(selectedRow()).paperSize);
    // A standard size has its own measures, so the field texts are not read and cannot throw here.
    // For a custom one readNumber may throw after the paper size has already changed, which is why
    // ok() saves the state before trying.
    if (m_page.paperSize() == PaperSizes::Custom) {
        m_page.setWidth(readNumber(widthField->text()));
        m_page.setLength(readNumber(lengthField->text()));
    }
    m_page.setOrientation(directionBox->currentIndex() == 0 ? PageOrientation::Portrait
                                                              : PageOrientation::Landscape);
    // The unit must come last, since the numbers above are in the unit the page had until now.
    // With 25.4 typed on a millimetre page and Inches chosen, 25.4 goes in as millimetres, and the
    // switch then makes it 1.00 inch. An index outside the units leaves the page's unit alone.
    const int units = unitsBox->currentIndex();
    if (units >= 0 && units < ReportUnitCount)
        m_page.setUnits(ReportUnit(units));
}

void PaperDialog::pageToFields()
{
    // The fields keep two decimals, so a custom size read back from them is the rounded one: 8.267
    // returns as 8.27.
    widthField->setText(formatLength(m_page.width()));
    lengthField->setText(formatLength(m_page.length()));
    directionBox->setCurrentIndex(m_page.orientation() == PageOrientation::Landscape ? 1 : 0);
    unitsBox->setCurrentIndex(int(m_page.units()));
}

void PaperDialog::loadPaperConfig(const PaperConfig& Config)
{
    // A damaged Card.crd may hold values that the lists cannot show; the
    // choice has those of the default paper instead.
    const PaperChoice choice(Config);

    // Twice: the first pass reads the numbers in the units the page had and
    // switches it to the configuration's; the second reads them in those.
    for (int pass = 0; pass < 2; ++pass) {
        // Take a custom size of 8.50 inches loaded onto a millimetre page: the first pass stores
        // 8.50 mm and switches to inches, which makes about 0.33; the second writes 8.50 again and
        // stores it as inches.
        selectRow(choice.row());
        widthField->setText(formatLength(choice.width()));
        lengthField->setText(formatLength(choice.length()));
        directionBox->setCurrentIndex(choice.orientation() == PageOrientation::Landscape ? 1 : 0);
        unitsBox->setCurrentIndex(int(choice.units()));
        fieldsToPage();
    }
}

PaperChoice PaperDialog::paperChoice() const
{
    // Both fields are read whatever the row, so an unreadable text throws here even for a standard
    // paper size.
    const double width = readNumber(widthField->text());
    const double length = readNumber(lengthField->text());
    return PaperChoice(selectedRow(),
                       directionBox->currentIndex() == 1 ? PageOrientation::Landscape : PageOrientation::Portrait,
                       ReportUnit(unitsBox->currentIndex()), width, length);
}

void PaperDialog::savePaperConfig(PaperConfig& Config)
{
    // Going through the page once makes the fields show its numbers, so paperChoice below reads
    // the size the page has and not stale text of a standard paper.
    fieldsToPage();
    pageToFields();
    // Taken before the switch to pixels, so the configuration is built from the unit the user
    // chose.
    const PaperConfig result = paperChoice().config(QPointF(m_page.pixelsPerInchX(), m_page.pixelsPerInchY()));
    // The dialog is left showing the page in screen pixels: the card's size.
    unitsBox->setCurrentIndex(int(ReportUnit::Pixels));
    fieldsToPage();
    pageToFields();
    // Assigned last: when a number cannot be read, the exception leaves the caller's configuration
    // as it was.
    Config = result;
}

void PaperDialog::paperRowChosen()
{
    reportingErrors([this] {
        // The first pass may enter millimetres while the page is still in another unit, and its
        // gain is the switch to millimetres; the second enters the same numbers again and has them
        // read correctly.
        for (int pass = 0; pass < 2; ++pass) {
            // unitsChanged returns at once while this is set, so it cannot read the fields when
            // they are half written.
            m_busy = true;
            // A half-fold row shows its own size in millimetres.
            const PaperRows::Row row = PaperRows::row(selectedRow());
            // Other rows write nothing here: a standard size gets its numbers from the page, and a
            // custom row without a size of its own keeps what the fields hold.
            if (row.custom && !row.millimetres.isEmpty()) {
                unitsBox->setCurrentIndex(int(ReportUnit::MM));
                widthField->setText(formatLength(row.millimetres.width()));
                lengthField->setText(formatLength(row.millimetres.height()));
            }
            m_busy = false;
            fieldsToPage();
            pageToFields();
        }
    });
}

void PaperDialog::unitsChanged()
{
    if (m_busy)
        return;
    reportingErrors([this] {
        // The fields still show numbers in the old unit; fieldsToPage reads them as such before it
        // switches, and pageToFields then shows them converted.
        fieldsToPage();
        pageToFields();
    });
}

void PaperDialog::fieldEntered(QLineEdit* field)
{
    // Kept so that fieldLeft can put it back when the new number is too big.
    m_savedText = field->text();
}

void PaperDialog::fieldLeft(QLineEdit* field)
{
    const QString text = field->text();
    // An empty field passes without a message here; for a custom paper readNumber refuses it when
    // the configuration is saved.
    if (text.isEmpty())
        return;
    double value = 0;
    try {
        value = readNumber(text);
    } catch (const FileError& error) {
        prompts().error(error.message()); // the text stays as typed
        return;
    }
    // The limit applies to the bare number, whatever the unit: 3000 passes in millimetres and in
    // inches, and 3000.01 is put back to the text from before.
    if (value > MaxFieldValue) {
        prompts().message(tr("the value is too big!"));
        field->setText(m_savedText);
    } else {
        field->setText(formatLength(value));
    }
}

void PaperDialog::fieldKeyPress(QLineEdit* field, QChar& key)
{
    // Enter formats the number as leaving the field does. The key is not cleared, so the field
    // still receives it.
    if (key == QChar(13)) {
        fieldLeft(field);
        return;
    }
    if (key == QChar(8) || (key >= QLatin1Char('0') && key <= QLatin1Char('9')))
        return;
    // The accepted separator follows the locale: a comma in German, a point in English. A minus
    // sign falls through and is discarded.
    if (QString(key) == numberLocale().decimalPoint())
        return;
    key = QChar(0);
}

bool PaperDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || !numericFields().contains(field))
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Only focus moving between the dialog's controls counts; another
        // window (a message box) taking the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (event->type() == QEvent::FocusIn)
            fieldEntered(field);
        else
            fieldLeft(field);
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        QChar character;
        // Enter and Backspace are recognised by key code, since their text is not printable and
        // would end in the last branch.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            character = QChar(13);
        else if (key->key() == Qt::Key_Backspace)
            character = QChar(8);
        else if (!key->text().isEmpty() && key->text().at(0).isPrint())
            character = key->text().at(0);
        else
            break; // keys without a character: arrows, Delete, shortcuts
        fieldKeyPress(field, character);
        // Returning true ends the event here, so the discarded character does not reach the field.
        if (character.isNull())
            return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

PaperDialog::State PaperDialog::saveState() const
{
    // The values follow the member order of State; the texts start empty and are added below.
    State state{m_page, {}, unitsBox->currentIndex(), directionBox->currentIndex(), paperList->currentRow()};
    for (QLineEdit* field : numericFields())
        state.texts << field->text();
    return state;
}

void PaperDialog::restoreState(const State& state)
{
    m_page = state.page;
    const QList<QLineEdit*> fields = numericFields();
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(state.texts.value(i));
    // The lists are set directly, without fieldsToPage: the page is already restored whole, and
    // reading the rounded texts into it could change its size.
    unitsBox->setCurrentIndex(state.units);
    directionBox->setCurrentIndex(state.orientation);
    selectRow(state.row);
}

void PaperDialog::ok()
{
    // Try the configuration that OK would give, and put the dialog back. A
    // card size of less than a pixel, or more paper than any printer takes,
    // keeps the dialog open; a field that is not a number is reported by the
    // caller's savePaperConfig.
    const State state = saveState();
    bool refused = false;
    try {
        PaperConfig config;
        savePaperConfig(config);
        // m_page still holds the trial's page at this point, so the paper has to be measured
        // before restoreState.
        const QSizeF paper = m_page.sizeMillimetres();
        // The 1e-6 keeps a side of exactly 3000 mm from being refused over a floating-point
        // remainder left by the unit conversion.
        refused = config.CardWidth() < 1 || config.CardHeight() < 1 || paper.width() > MaxCardMillimetres + 1e-6
            || paper.height() > MaxCardMillimetres + 1e-6 || !CardSizeDrawable(config.CardWidth(), config.CardHeight());
    } catch (const FileError&) {
    }
    // Done after a successful trial too, as savePaperConfig leaves the dialog in pixels and the
    // caller's own call must start from the user's unit.
    restoreState(state);
    if (refused) {
        prompts().message(cardSizeMessage(), QString(), Prompts::Icon::Warning);
        return;
    }
    // Set before accept, which emits accepted and ends exec, so whoever reacts to either finds
    // wasAccepted true.
    m_accepted = true;
    accept();
}

void PaperDialog::cancel()
{
    m_accepted = false;
    reject();
}

bool PaperDialog::autoAdjust() const
{
    return autoAdjustBox->isChecked();
}
