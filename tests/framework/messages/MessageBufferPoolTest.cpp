#include "framework/messages/MessageBufferPool.h"

#include <gtest/gtest.h>

using Vantor::MessageBuffer;
using Vantor::MessageBufferPool;

TEST(MessageBufferPool, ReusesReleasedBuffersWithTheirStorage) {
    MessageBufferPool pool(64);
    auto buffer = pool.Acquire();
    EXPECT_EQ(buffer->CapacityBytes(), 64u);
    for (int i = 0; i < 1000; ++i) buffer->WriteU32(i);
    const MessageBuffer* const address = buffer.get();
    const std::uint8_t* const storage = buffer->Bytes().data();
    const std::size_t grown = buffer->CapacityBytes();
    pool.Release(std::move(buffer));
    EXPECT_EQ(pool.FreeCount(), 1u);

    auto again = pool.Acquire();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->LengthBits(), 0u) << "a reused buffer starts empty";
    EXPECT_EQ(again->ReadPositionBits(), 0u);
    EXPECT_EQ(again->CapacityBytes(), grown);
    for (int i = 0; i < 1000; ++i) again->WriteU32(i);
    EXPECT_EQ(again->Bytes().data(), storage) << "refilling to the same size must not reallocate";
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST(MessageBufferPool, HandsOutDistinctBuffersAndIgnoresNull) {
    MessageBufferPool pool;
    auto first = pool.Acquire();
    auto second = pool.Acquire();
    EXPECT_NE(first.get(), second.get());
    pool.Release(nullptr);
    EXPECT_EQ(pool.FreeCount(), 0u);
    pool.Release(std::move(first));
    pool.Release(std::move(second));
    EXPECT_EQ(pool.FreeCount(), 2u);
}
