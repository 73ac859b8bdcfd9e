/*
 * Writes a storage's flat tables as compressed binary and reads them back.
 */
#include "shared/model/storage/storage_blob.h"

#include "framework/compression/compress_helper.h"

namespace Shared::Data::StorageBlob {

Velmor::Bytes Pack(const DataStorage& storage) {
    return Velmor::CompressHelper::Compress(Velmor::BinarySerializer().Serialize(storage.ToTables()));
}

DataStorage Unpack(Velmor::ByteSpan blob) {
    const Velmor::Bytes bytes = Velmor::CompressHelper::Decompress(blob);
    DataStorage storage(Velmor::BinarySerializer().DeserializeAs<StaticDataTables>(bytes));
    // The blob carries rows without their links, so these are rebuilt before any caller sees the
    // storage.
    storage.FillRelatedEntities();
    return storage;
}

}  // namespace Shared::Data::StorageBlob
