// A run of bytes in the checked heap whose size its owner chooses.
#pragma once

#include "winpp/base/heap.h"

class ResizableBuffer {
public:
    ResizableBuffer() = default;
    ResizableBuffer(const ResizableBuffer&) = delete;
    ~ResizableBuffer() { heap_free(data_); }

    // Keeps the contents up to the smaller size; new bytes are zero.
    void SetSize(size_t size) {
        if (size == size_) return;
        data_ = static_cast<char*>(data_ ? heap_realloc(data_, size) : heap_alloc(size));
        size_ = size;
    }

    char* data() const { return data_; }
    size_t size() const { return size_; }

private:
    char* data_ = nullptr;
    size_t size_ = 0;
};
