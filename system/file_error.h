#pragma once
#include <QString>
#include <stdexcept>

// An error that stops a command at the failing step; the window that runs the
// command shows its text in the standard error box (Prompts::error).
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
