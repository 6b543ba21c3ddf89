/*
 * Opens an existing SQLite file and prepares one insert-or-update statement that each write
 * reuses, leaving a write only binding, stepping and resetting. The handle owns the connection and
 * the statement, writes borrow it, and closing it releases both.
 */
#include "BareUpsert.h"

#include <sqlite3.h>
#include <stdlib.h>

struct BareUpsert {
  sqlite3* db;
  sqlite3_stmt* upsert;
};

BareUpsert* bare_upsert_open(const char* path) {
  BareUpsert* bare = calloc(1, sizeof *bare);
  if (!bare) return NULL;
  if (sqlite3_open_v2(path, &bare->db, SQLITE_OPEN_READWRITE, NULL) != SQLITE_OK ||
      sqlite3_exec(bare->db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", NULL, NULL, NULL) != SQLITE_OK ||
      sqlite3_prepare_v2(bare->db,
                         "INSERT INTO saved (key, type, value, sum) VALUES (?1, ?2, ?3, ?4)"
                         " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value,"
                         " sum = excluded.sum",
                         -1, &bare->upsert, NULL) != SQLITE_OK) {
    /* The struct was zeroed, so close works from whichever step failed: SQLite accepts null for
       both handles. */
    bare_upsert_close(bare);
    return NULL;
  }
  return bare;
}

int bare_upsert_write_int(BareUpsert* bare, const char* key, int value) {
  sqlite3_bind_text(bare->upsert, 1, key, -1, SQLITE_STATIC);
  sqlite3_bind_text(bare->upsert, 2, "int", 3, SQLITE_STATIC);
  sqlite3_bind_int64(bare->upsert, 3, value);
  /* The same row as ours, checksum column included (any number: the peer only stores it). */
  sqlite3_bind_int64(bare->upsert, 4, (sqlite3_int64)(2654435761u * (unsigned)value));
  const int rc = sqlite3_step(bare->upsert);
  /* A stepped statement must be reset before it can be bound again. */
  sqlite3_reset(bare->upsert);
  return rc == SQLITE_DONE ? 0 : rc;
}

void bare_upsert_close(BareUpsert* bare) {
  if (!bare) return;
  /* The statement goes first, or sqlite3_close would refuse with SQLITE_BUSY. */
  sqlite3_finalize(bare->upsert);
  sqlite3_close(bare->db);
  free(bare);
}
