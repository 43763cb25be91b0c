/*
 * Claims a share mode by locking bytes of the open file and then looking for contradicting locks
 * of others. A refused claim gives its locks back before it pauses and tries again; a granted one
 * stays with the descriptor, so there is no call to release it.
 */
#include "platform/os/share_claims.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>

#include "platform/os/file_faults.h"

namespace os {
namespace {

enum Claim { kReads, kWrites, kDeniesReading, kDeniesWriting, kClaimCount };

// Indexed by claim, and symmetric: whichever of two rivals looks second finds the other.
constexpr Claim kContradicts[kClaimCount] = {kDeniesReading, kDeniesWriting, kReads, kWrites};
constexpr off_t kFirstClaimByte = off_t{1} << 62;
constexpr int kAttempts = 3;
constexpr long kLongestPauseMicroseconds = 500;

struct flock claim_bytes(short type, int first, int count) {
    // The zeroes matter: the F_OFD commands demand an l_pid of 0.
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kFirstClaimByte + first;
    lock.l_len = count;
    return lock;
}

void set_lock(int descriptor, struct flock lock) {
    ::fcntl(descriptor, F_OFD_SETLK, &lock);
}

bool held_by_another(int descriptor, int first, int count) {
    // Asks about a write lock, because a shared one would not clash with the others' shared locks.
    // Nothing is taken, and the caller's own locks don't count.
    struct flock lock = claim_bytes(F_WRLCK, first, count);
    return ::fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// Each run of neighbouring bytes is looked at in one call: a search through many files opens each.
bool try_claims(int descriptor, const bool (&wanted)[kClaimCount]) {
    bool looked_for[kClaimCount] = {};
    for (int claim = 0; claim < kClaimCount; ++claim) {
        if (!wanted[claim]) continue;
        set_lock(descriptor, claim_bytes(F_RDLCK, claim, 1));
        looked_for[kContradicts[claim]] = true;
    }
    // A reader that denies writing holds bytes 0 and 3 and looks for 2 and 1, which make one run:
    // first is 1, end is 3.
    for (int first = 0; first < kClaimCount; ++first) {
        if (!looked_for[first]) continue;
        int end = first + 1;
        while (end < kClaimCount && looked_for[end])
            ++end;
        if (held_by_another(descriptor, first, end - first)) {
            // Without this a refused opener would go on blocking others while it pauses.
            set_lock(descriptor, claim_bytes(F_UNLCK, 0, kClaimCount));
            return false;
        }
        first = end;
    }
    return true;
}

void pause_at_random() {
    timespec time;
    ::clock_gettime(CLOCK_MONOTONIC, &time);
    ::usleep(time.tv_nsec % kLongestPauseMicroseconds);
}

}  // namespace

Status claim_share(int descriptor, Access access, Share share) {
    if (claims_unheld()) return {};
    // In the order of Claim, which indexes it.
    const bool wanted[kClaimCount] = {
        access != Access::Write,
        access != Access::Read,
        share == Share::DenyRead || share == Share::Exclusive,
        share == Share::DenyWrite || share == Share::Exclusive,
    };
    // Two who arrive together see each other and both step back; after a pause one of them is first.
    for (int attempt = 1; !try_claims(descriptor, wanted); ++attempt) {
        // The third refusal is final, so there are at most two pauses.
        if (attempt == kAttempts) return Error::SharingViolation;
        pause_at_random();
    }
    return {};
}

}  // namespace os
