#pragma once

#include "shared/model/storage/data_storage.h"

namespace Shared::Data::StorageBlob {

/// The flat tables, gzip-compressed: what a backend answers to "Storage/GetStorage".
Velmor::Bytes Pack(const DataStorage& storage);

/// A linked storage without versions. Raises `FormatError` for a malformed blob.
DataStorage Unpack(Velmor::ByteSpan blob);

}  // namespace Shared::Data::StorageBlob
