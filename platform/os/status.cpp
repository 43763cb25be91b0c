/*
 * Puts an Error into words for the user, and turns the host's errno into an Error. Many host codes
 * share one Error, so the exact cause can't be recovered from a Status.
 */
#include "platform/os/status.h"

#include <cerrno>

namespace os {

// The texts are literals, so the pointer stays valid after the Status is gone.
const char* Status::Text() const {
    switch (error_) {
    case Error::None: return "no error";
    case Error::NotFound: return "the file does not exist";
    case Error::PathNotFound: return "the directory does not exist";
    case Error::TooManyOpenFiles: return "too many files are open";
    case Error::AccessDenied: return "access is denied";
    case Error::NotOpen: return "the file is not open";
    case Error::BadFormat: return "the file is damaged or of another kind";
    case Error::InvalidDrive: return "there is no such drive";
    case Error::InputOutput: return "the disk could not be read or written";
    case Error::SharingViolation: return "the file is in use";
    case Error::DiskFull: return "the disk is full";
    case Error::AmbiguousName: return "another name in its directory differs from it only in case";
    case Error::Exists: return "it exists already";
    case Error::BadName: return "the name is not valid";
    case Error::PathTooLong: return "the path is longer than 127 characters";
    case Error::NotOwner: return "it belongs to another account";
    case Error::SymbolicLink: return "it is a symbolic link, or lies behind one, where others can write";
    }
    // Reached only by a value that is no enumerator. With no default above, a compiler can warn
    // when a new Error lacks its text.
    return "unknown error";
}

// Call it straight after the failing call, before anything else can change errno.
Error last_host_error() {
    switch (errno) {
    // Also the host's answer when a directory on the way is missing, so callers that don't care
    // which use IsMissing.
    case ENOENT: return Error::NotFound;
    case ENOTDIR:
    case ELOOP: return Error::PathNotFound;
    case EMFILE:
    case ENFILE: return Error::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTEMPTY: return Error::AccessDenied;
    case EBADF: return Error::NotOpen;
    case ETXTBSY:
    case EBUSY: return Error::SharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Error::DiskFull;
    case EEXIST: return Error::Exists;
    case ENAMETOOLONG: return Error::PathTooLong;
    // Never None, even for an errno of 0, so a failure can't turn into success here.
    default: return Error::InputOutput;
    }
}

}  // namespace os
