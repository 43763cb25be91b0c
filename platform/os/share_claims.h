// Share modes between processes, for this layer's own use.
//
// Four bytes far beyond the end of any file stand for "reads", "writes", "denies reading" and "denies
// writing". An opener takes shared locks on the bytes that describe it, then looks whether anyone else
// holds a byte that contradicts it. Claiming before looking means that two rivals can't both get through.
// The locks belong to the open file description, so they also clash within one process, survive the closing
// of another descriptor of the file, and end with their holder.
#pragma once

#include "platform/os/file.h"

namespace os {

// The descriptor must be open for reading. A file system without locks grants every claim.
Status claim_share(int descriptor, Access access, Share share);

}  // namespace os
