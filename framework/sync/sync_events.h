/*
 * Defines what five kinds of event carry: three hold a list of changes and a change number, one
 * the number alone, and one nothing. Each writes its body in one override and reads it back in
 * another, so the two must handle the same fields in the same order.
 */
#pragma once

#include "framework/messages/message.h"
#include "framework/sync/change_infos.h"

// The bases of the events that keep a repository's mirror in step. `MessageOf` gives one its code.

namespace Velmor::RepositorySync {

// A template, unlike the update and delete events, because its infos depend on the record type
// `T`.
template <class T>
class InsertEventBase : public EventBase {
public:
    std::vector<InsertedInfo<T>> InsertedInfoList;
    int ChangeId = 0;

protected:
    // Given the code alone, it makes an event with no infos and number 0, which `DeserializeBody`
    // can then fill.
    explicit InsertEventBase(std::uint8_t operationCode, std::vector<InsertedInfo<T>> infos = {}, int changeId = 0)
        : EventBase(operationCode), InsertedInfoList(std::move(infos)), ChangeId(changeId) {}

    void SerializeBody(ITypeWriter& writer) const override { FieldWriter{writer}(InsertedInfoList, ChangeId); }
    void DeserializeBody(ITypeReader& reader) override { FieldReader{reader}(InsertedInfoList, ChangeId); }
};

class UpdateEventBase : public EventBase {
public:
    std::vector<UpdatedInfo> UpdatedInfoList;
    int ChangeId = 0;

protected:
    explicit UpdateEventBase(std::uint8_t operationCode, std::vector<UpdatedInfo> infos = {}, int changeId = 0)
        : EventBase(operationCode), UpdatedInfoList(std::move(infos)), ChangeId(changeId) {}

    void SerializeBody(ITypeWriter& writer) const override { FieldWriter{writer}(UpdatedInfoList, ChangeId); }
    void DeserializeBody(ITypeReader& reader) override { FieldReader{reader}(UpdatedInfoList, ChangeId); }
};

class DeleteEventBase : public EventBase {
public:
    std::vector<DeletedInfo> DeletedInfoList;
    int ChangeId = 0;

protected:
    explicit DeleteEventBase(std::uint8_t operationCode, std::vector<DeletedInfo> infos = {}, int changeId = 0)
        : EventBase(operationCode), DeletedInfoList(std::move(infos)), ChangeId(changeId) {}

    void SerializeBody(ITypeWriter& writer) const override { FieldWriter{writer}(DeletedInfoList, ChangeId); }
    void DeserializeBody(ITypeReader& reader) override { FieldReader{reader}(DeletedInfoList, ChangeId); }
};

class ConfirmChangeIdEventBase : public EventBase {
public:
    int ChangeId = 0;

    // Alone among these events it overrides this, so a receiver can't count on each confirmation
    // arriving.
    bool IsReliable() const override { return false; }

protected:
    explicit ConfirmChangeIdEventBase(std::uint8_t operationCode, int changeId = 0)
        : EventBase(operationCode), ChangeId(changeId) {}

    void SerializeBody(ITypeWriter& writer) const override { writer.Write(ChangeId); }
    // `ReadInt` has to match the type of `ChangeId`: a wider field would need another read here.
    void DeserializeBody(ITypeReader& reader) override { ChangeId = reader.ReadInt(); }
};

/// Demands the whole repository again.
class ForceSyncEventBase : public EventBase {
protected:
    using EventBase::EventBase;

    // The event's code says it all, so there is nothing to write or read.
    void SerializeBody(ITypeWriter& /*writer*/) const override {}
    void DeserializeBody(ITypeReader& /*reader*/) override {}
};

}  // namespace Velmor::RepositorySync
