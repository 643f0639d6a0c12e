#pragma once
#include "card/template_catalogue.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The templates as a grid of thumbnails with their names, under a heading for
// each occasion, with a filter by occasion and a search field. The thumbnails
// are read once, when the templates are loaded, at the screen's pixel ratio.
class TemplateGallery : public QWidget {
    Q_OBJECT
public:
    explicit TemplateGallery(QWidget* parent = nullptr);

    // Reads the templates of both folders (see TemplateCatalogue::read) and
    // shows them all; the selection goes to the first one shown.
    void load(const QString& shippedFolder, const QString& ownFolder);

    // The selected template; null when none is.
    const TemplateEntry* current() const;
    // Selects a template by name, the user's own or a shipped one; false when
    // it is not shown.
    bool select(const QString& name, bool own);

    // The names of the templates shown, in their order, and the headings
    // between them, for the checks of what the grid shows.
    QStringList shownNames() const;
    QStringList shownGroups() const;

    // The occasion filter's first item, which shows every template.
    static QString allOccasions();

signals:
    // The selection changed; current() may be null.
    void currentChanged();
    // A template was double-clicked or Enter pressed on it.
    void chosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMatching();
    int headingWidth() const;
    QPixmap pixmapFor(const TemplateEntry& entry) const;

    // "All occasions", then each group.
    QComboBox* occasion;
    QLineEdit* search;
    QListWidget* grid;

    std::vector<TemplateEntry> m_entries;
    std::vector<QPixmap> m_thumbnails; // by entry
};
