#pragma once
/* The store benchmark's peer, in plain C on the SQLite API: one connection with the store's
   pragmas and one prepared upsert, each call one committed row. */
#ifdef __cplusplus
extern "C" {
#endif

typedef struct BareUpsert BareUpsert;

/* Opens an existing store file (WAL journal, synchronous FULL); NULL on failure. */
BareUpsert* bare_upsert_open(const char* path);
/* Writes one int row in its own transaction; 0 when committed. */
int bare_upsert_write_int(BareUpsert* bare, const char* key, int value);
void bare_upsert_close(BareUpsert* bare);

#ifdef __cplusplus
}
#endif
