#pragma once
#include "system/file_error.h"

// A picture's bytes that a decoder cannot take: damaged, of a kind it does not
// read, or larger than the picture limit. The message does not name the file;
// the picture reader adds the name.
class PictureError : public FileError {
public:
    using FileError::FileError;
};
