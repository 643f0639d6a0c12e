/*
 * Turns libjpeg's fatal errors into a longjmp with the message kept, and silences its output; the
 * setjmp frame must still be live then.
 */
#include "formats/jpeg_error_manager.h"

namespace {

void errorExit(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

void silentMessage(j_common_ptr) {}

} // namespace

jpeg_error_mgr* JpegErrorManager::install()
{
    jpeg_std_error(&pub);
    pub.error_exit = errorExit;
    pub.output_message = silentMessage;
    message[0] = '\0';
    return &pub;
}
