#pragma once
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// The error manager of every libjpeg compressor and decompressor here.
// libjpeg reports errors through error_exit, which must not return: it keeps
// the message and jumps to `jump`, which the caller sets with setjmp in the
// frame that owns the libjpeg object; that frame, and every frame the jump
// leaves, must hold no object with a destructor. Warnings (a file cut short,
// for one) are not errors and are not shown: libjpeg then gives what it has,
// grey where data is missing.
struct JpegErrorManager {
    // For cinfo.err, before jpeg_create_compress or jpeg_create_decompress.
    jpeg_error_mgr* install();

    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};
