/*
 * Exercises the checked heap and the containers that hand out its memory. Block and byte counts
 * are compared with those taken at the start of a test, so whatever a test allocates it must also
 * free. Misuse ends the program, so it is run in a child process by the macro for fatal errors;
 * damage done there does not reach the blocks of the test itself.
 */
#include "winpp/base/heap.h"

#include <gmock/gmock.h>

#include <cstring>

#include "tests/support/recorded_boxes.h"
#include "tests/support/sandbox.h"
#include "winpp/base/blocks.h"
#include "winpp/base/error_handler.h"
#include "winpp/base/leak_report.h"
#include "winpp/base/single_list.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

#define EXPECT_FATAL(statement, text) EXPECT_EXIT(statement, testing::ExitedWithCode(kFatalExitCode), text)

TEST(Heap, BlocksAreZeroedCountedAndFreedInAnyOrder) {
    for (const bool check : {true, false}) {
        set_heap_check_on_free(check);
        const size_t blocks = heap_block_count(), bytes = heap_requested_bytes();
        EXPECT_EQ(heap_alloc(0), nullptr);
        void* oldest = heap_alloc(kMaxHeapRequest);
        // The copy of "ab" takes 3 bytes with its terminator; growing it to 6 must keep them and
        // zero the rest.
        char* grown = static_cast<char*>(heap_realloc(heap_strdup("ab"), 6));
        void* newest = heap_alloc_array(3, 4);
        EXPECT_EQ(std::string(grown, 6), std::string("ab\0\0\0\0", 6));
        // The grown block counts with its new size of 6, not 3 + 6, and the array with 3 * 4 = 12.
        EXPECT_EQ(heap_requested_bytes() - bytes, kMaxHeapRequest + 6 + 12);

        // Resizing to 0 frees the block. It lies between the other two in age, so the check below
        // runs with a gap in the middle.
        EXPECT_EQ(heap_realloc(grown, 0), nullptr);
        heap_free(oldest);
        heap_check();
        heap_free(newest);
        EXPECT_EQ(heap_block_count(), blocks);
    }
}

TEST(Heap, MisuseAndDamageEndTheProgram) {
    char* block = static_cast<char*>(heap_alloc(100));
    EXPECT_FATAL(heap_alloc(65504), "HeapHdr: size request 65504 too big");
    EXPECT_FATAL(heap_alloc_array(256, 256), "size request 65536 too big");
    // With a 64-bit size_t the product is 2^64 + 2 and wraps to 2, so a test of the product alone
    // would let it through.
    EXPECT_FATAL(heap_alloc_array(SIZE_MAX / 2 + 2, 2), "too big");
    // Index 100 is the first byte behind the block and -1 the last one before it, so a single
    // stray byte must be noticed on either side.
    EXPECT_FATAL((block[100] = 0, heap_check()), "corrupt after");
    for (const bool check : {true, false}) {
        set_heap_check_on_free(check);
        EXPECT_FATAL((block[-1] = 1, heap_free(block)), "corrupt before");
        EXPECT_FATAL(heap_free(block + 64), "not in heap");
    }
    heap_free(block);
}

TEST(Heap, LeaksAreListedNewestFirst) {
    test::RecordedBoxes boxes;
    const size_t expected = heap_block_count();
    EXPECT_FALSE(report_heap_leaks(expected, "C:\\DOVIK", {}));

    // "abc\n" takes 5 bytes with its terminator, which makes 305 with the other block. The log
    // shows only the first 16 bytes of the larger one.
    void* leaks[] = {heap_strdup("abc\n"), heap_alloc(300)};
    EXPECT_TRUE(report_heap_leaks(expected, "C:\\DOVIK", {"DOVIKW.EXE", "a.c"}));
    EXPECT_THAT(test::read_file("C:\\DOVIK\\HEAP.LOG"),
                testing::MatchesRegex(
                    "Program:  DOVIKW.EXE a.c\r\n\r\n2 blocks \\[305 bytes\\] not freed:\r\n\r\n"
                    "[0-9a-f:]+ \\[300\\]: ( 00 ){16}\r\n[0-9a-f:]+ \\[5\\]: 'a' 'b' 'c'  0a  00 \r\n"));
    // Leaks are still reported when the log cannot be written; the box then says so.
    EXPECT_TRUE(report_heap_leaks(expected, "C:\\MISSING", {}));
    EXPECT_THAT(boxes.TakeTexts(),
                ElementsAre(HasSubstr("written to C:\\DOVIK\\HEAP.LOG."), HasSubstr("could not be written")));
    for (void* leak : leaks) {
        heap_free(leak);
    }
}

TEST(Arena, ALargeRequestGetsABlockOfItsOwn) {
    const size_t blocks = heap_block_count();
    {
        Arena<char> arena(100);
        arena.NewArray(0);
        std::memset(arena.NewArray(150), 'x', 150);
        // The empty request took no block, so the one counted here belongs to the 150 bytes that
        // exceed the block size of 100.
        EXPECT_EQ(heap_block_count() - blocks, 1u);
        char* first = arena.NewArray(1);
        // 1 + 99 fill a normal block exactly, so both lie side by side and the count stays at 2.
        EXPECT_EQ(arena.NewArray(99), first + 1);
        EXPECT_EQ(heap_block_count() - blocks, 2u);
        EXPECT_FATAL(arena.NewArray(0x10000), "BlockHeader: new_elem: too many elements = 100.. bytes");
    }
    EXPECT_EQ(heap_block_count(), blocks);
}

TEST(Pool, ElementsAreReusedZeroedAndForeignOnesRefused) {
    BlockFreeHeader pool(4, 16), other(4, 16);
    char* last = static_cast<char*>(pool.new_elem());
    // Elements are handed out from the end of a block downwards, 16 bytes apart.
    EXPECT_EQ(pool.new_elem(), last - 16);
    std::memset(last, 'x', 16);
    EXPECT_TRUE(pool.free_elem(last));
    // The freed element is the next one given out, and its old contents must be gone.
    EXPECT_EQ(pool.new_elem(), last);
    EXPECT_EQ(std::string(last, 16), std::string(16, '\0'));

    void* foreign = other.new_elem();
    // With true as second argument a foreign element is merely refused; without it the program
    // ends. The count of elements in use stays the same.
    EXPECT_FALSE(pool.free_elem(foreign, true));
    EXPECT_EQ(pool.InUse(), 2u);
    EXPECT_FATAL(pool.free_elem(foreign), "free_elem: block not from list");
}

TEST(Chain, ADamagedBlockIsNoticedWhenTheChainIsDeleted) {
    Block* newest = Block::Make(Block::Make(nullptr, 1, 1), 1, 1);
    // Deleting the newest block also deletes those behind it, which is how the damaged one is met.
    // The mark is cleared in the child alone, so the delete below finds a sound chain.
    EXPECT_FATAL((newest->next->magic = 0, delete newest), "~Glist: block has bad magic marker");
    delete newest;
}

TEST(SingleList, TheTailFollowsInsertionsAndRemovals) {
    struct Node {
        Node* next = nullptr;
    } a, b, c;
    // The nodes are locals linked through their own next, so the list must not free them.
    SingleList<Node> list;
    list.PushFront(&b);
    list.PushFront(&a);
    list.PushBack(&c);
    // Removing the last node has to move the tail back to b, or a later PushBack would link to a
    // node no longer in the list.
    EXPECT_TRUE(list.Remove(&c));
    EXPECT_FALSE(list.Remove(&c));
    EXPECT_EQ(list.tail, &b);
    EXPECT_TRUE(list.Remove(&a) && list.Remove(&b));
    EXPECT_FALSE(list.head || list.tail);
}

}  // namespace
