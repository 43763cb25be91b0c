// Private to this layer: the chain of profile batches, which runs through the stack. The fault trap must cut
// it where a jump has skipped their destructors.
#pragma once

namespace os {

class ProfileBatch;

inline ProfileBatch* innermost_batch = nullptr;

}  // namespace os
