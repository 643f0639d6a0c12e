#pragma once
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// One "key = value" line of a section.
struct Entry {
    QString key;
    QString value;
    int line = 0;
    bool used = false;
};

// A "[title]" and its entries; the entries before the first title form the
// section with an empty title.
struct Section {
    QString title;
    int line = 0;
    std::vector<Entry> entries;
};

// A file of "[section]" titles and "key = value" lines, as the template
// descriptions and the templates' translations are written (see
// data/templates/README.md), with the rules of their syntax and values. Every
// error names the file, the line and the key.
class DescriptionFile {
public:
    DescriptionFile(const QString& fileName, const QByteArray& text);

    std::vector<Section>& sections() { return m_sections; }

    [[noreturn]] void fail(int line, const QString& where, const QString& message) const;
    [[noreturn]] void fail(const Section& section, const Entry& entry, const QString& message) const;

    // The value of a key, which must be there. Marks it read.
    Entry& take(Section& section, const QString& key) const;
    // The value of a key, or null when it is not there.
    Entry* find(Section& section, const QString& key) const;
    // Fails on the first key of the section that nothing read.
    void refuseUnread(const Section& section) const;

    int integer(const Section& section, const Entry& entry) const;
    bool yesNo(const Section& section, const Entry& entry) const;
    QColor color(const Section& section, const Entry& entry) const;
    QRect rect(const Section& section, const Entry& entry, const QSize& card) const;

private:
    static QString where(const Section& section, const QString& key);

    QString m_fileName;
    std::vector<Section> m_sections;
};
