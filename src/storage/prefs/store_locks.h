#pragma once
/// The two process-wide locks of the preference store. Order, where both are held: the codec
/// lock first, then the store lock (the cipher of documents 1 to 5 reads key material in
/// document 0). Nothing waits for the codec lock while it holds the store lock.

#include <mutex>

namespace MyFramework {

/// Guards all six in-memory documents and their change flags; re-entrant.
std::recursive_mutex& StoreLock();
/// Serialises every read, write and existence test of a stored document and the cipher.
std::mutex& CodecLock();

}  // namespace MyFramework
