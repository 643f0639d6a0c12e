/*
 * Keeps the picture's bytes from before and after, and writes one or the other through the
 * document.
 */
#include "editor/commands/replace_picture_command.h"

#include "card/card_document.h"

#include <QCoreApplication>

// The old bytes are read here, before the first redo overwrites them.
ReplacePictureCommand::ReplacePictureCommand(CardDocument& document, int frame, QByteArray bytes)
    : m_document(document)
    , m_frame(frame)
    , m_before(document.framePictureBytes(frame))
    , m_after(std::move(bytes))
{
    // The context the translations keep the step names under.
    setText(QCoreApplication::translate("CardCommands", "Picture Change"));
}

void ReplacePictureCommand::redo()
{
    m_document.replaceFramePicture(m_frame, m_after);
}

void ReplacePictureCommand::undo()
{
    // The optional keeps a frame that had no file distinct from one whose file was empty.
    m_document.replaceFramePicture(m_frame, m_before);
}
