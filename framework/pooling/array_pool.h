#pragma once

#include "framework/serialization/stream.h"

namespace Velmor {

/// Lends byte arrays, so that sending a message needn't allocate. Safe from any thread.
class IArrayPool {
public:
    virtual ~IArrayPool() = default;

    /// At least `length` bytes, holding whatever they held before.
    virtual Bytes Rent(int length) = 0;
    virtual void Return(Bytes array) = 0;
};

/// Every instance draws on the process's one stock, which is kept in sizes that are powers of two.
class ArrayPool final : public IArrayPool {
public:
    /// An instance that is never destroyed.
    static ArrayPool& Shared();

    Bytes Rent(int length) override;
    void Return(Bytes array) override;
};

}  // namespace Velmor
