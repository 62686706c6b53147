/*
 * Translates snapshot records to and from Java objects. A table for each record type pairs its
 * members with the names of Java getters and setters, and the conversion methods at the end run
 * those tables. Reading goes through the getters; the way to Java is a builder, a constructor or
 * setters on a new object, depending on the type. A member left out of its table is not carried
 * across by it.
 */
#include "platform/snapshot_records.h"

#include "platform/config.h"
#include "platform/java_record.h"

namespace {

namespace java = config::java;
using engine::JavaObject;

template <class Record>
using Table = JavaRecordTable<Record>;

// The table is a function-local static: it is built on the first call, once even if several
// threads arrive together, and then shared. Getter and setter in a row must belong to the same
// member, since the rows are what decides where a value goes.
const Table<SnapshotMetadataRecord>& MetadataTable() {
  using R = SnapshotMetadataRecord;
  static const Table<R> table =
      std::move(Table<R>()
                    .Property(&R::Id, java::kGetSnapshotId, java::kSetSnapshotId)
                    .Property(&R::Text1, java::kGetSnapshotTitle, java::kSetSnapshotTitle)
                    .NestedRecord(&R::Player, java::kGetPlayer, java::kSetSnapshotPlayer)
                    .Property(&R::Long1, java::kGetSnapshotModified, java::kSetSnapshotModified)
                    .Property(&R::Long2, java::kGetSnapshotPlayedTime, java::kSetSnapshotPlayedTime)
                    .Property(&R::Real1, java::kGetSnapshotCoverAspect, java::kSetSnapshotCoverAspect)
                    .Property(&R::Flag1, java::kGetSnapshotChangePending, java::kSetSnapshotChangePending)
                    .Property(&R::Text2, java::kGetTextGroupA, java::kSetTextGroupA)
                    .NestedRecord(&R::Game, java::kLoadGame, java::kSetSnapshotGame)
                    .Property(&R::Long3, java::kGetSnapshotProgress, java::kSetSnapshotProgress));
  return table;
}

// Getters only, because `ToJavaObject` does not use this table: it hands `Bytes` to the
// constructor. The three integers are read from Java but not sent back.
const Table<SnapshotContentsRecord>& ContentsTable() {
  using R = SnapshotContentsRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .Property(&R::Bytes, java::kGetContentsBytes)
                                              .Property(&R::Int1, java::kGetContentsInt1)
                                              .Property(&R::Int2, java::kGetContentsInt2)
                                              .Property(&R::Int3, java::kGetContentsInt3));
  return table;
}

// Both directions are needed here, as `ToJavaObject` writes through the same rows that
// `FromJavaObject` reads.
const Table<SnapshotRecord>& SnapshotTable() {
  using R = SnapshotRecord;
  static const Table<R> table =
      std::move(Table<R>()
                    .NestedRecord(&R::Metadata, java::kGetSnapshotMetadata, java::kSetSnapshotMetadata)
                    .NestedRecord(&R::Contents, java::kGetSnapshotContents, java::kSetSnapshotContents));
  return table;
}

const Table<SnapshotConflictRecord>& ConflictTable() {
  using R = SnapshotConflictRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .NestedRecord(&R::First, java::kGetConflictFirst)
                                              .NestedRecord(&R::Second, java::kGetConflictSecond));
  return table;
}

// A reader must test `Snapshot` before using it, as `ServicesBridgeDemo::OpenSnapshot` does.
const Table<SnapshotOpenResultRecord>& OpenResultTable() {
  using R = SnapshotOpenResultRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .NestedRecord(&R::Snapshot, java::kGetOpenedSnapshot)
                                              .NestedRecord(&R::Conflict, java::kGetOpenConflict));
  return table;
}

// The empty getter names make these rows write-only: a change is only sent to Java. A `Long1` of
// 600 goes out through `kSetChangePlayedTime`. `Text1` shares its setter name with `Text2` of the
// metadata, so altering that constant affects both tables.
const Table<SnapshotChangeRecord>& ChangeTable() {
  using R = SnapshotChangeRecord;
  static const Table<R> table = std::move(Table<R>()
                                              .Property(&R::Text1, {}, java::kSetTextGroupA)
                                              .Property(&R::Long1, {}, java::kSetChangePlayedTime)
                                              .Property(&R::Long2, {}, java::kSetChangeProgress)
                                              .Property(&R::Object1, {}, java::kSetChangeCover));
  return table;
}

}  // namespace

SnapshotMetadataRecord SnapshotMetadataRecord::FromJavaObject(const JavaObject& object) {
  return MetadataTable().Read(object);
}

JavaObject SnapshotMetadataRecord::ToJavaObject() const {
  return MetadataTable().Build(*this, java::kSnapshotMetadataBuilderClass);
}

SnapshotContentsRecord SnapshotContentsRecord::FromJavaObject(const JavaObject& object) {
  return ContentsTable().Read(object);
}

JavaObject SnapshotContentsRecord::ToJavaObject() const {
  return JavaObject::New(java::kSnapshotContentsClass, Bytes);
}

SnapshotRecord SnapshotRecord::FromJavaObject(const JavaObject& object) {
  return SnapshotTable().Read(object);
}

JavaObject SnapshotRecord::ToJavaObject() const {
  // Unlike the metadata, a snapshot has no builder here: the object is created empty and then
  // filled. The `const` covers the handle, not the Java object behind it, which `Write` changes.
  const auto snapshot = JavaObject::New(java::kSnapshotClass);
  SnapshotTable().Write(*this, snapshot);
  return snapshot;
}

SnapshotConflictRecord SnapshotConflictRecord::FromJavaObject(const JavaObject& object) {
  return ConflictTable().Read(object);
}

SnapshotOpenResultRecord SnapshotOpenResultRecord::FromJavaObject(const JavaObject& object) {
  return OpenResultTable().Read(object);
}

JavaObject SnapshotChangeRecord::ToJavaObject() const {
  return ChangeTable().Build(*this, java::kSnapshotChangeBuilderClass);
}
