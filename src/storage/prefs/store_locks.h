#pragma once
/// The two process-wide locks of the preference store. Order, where both are held: the store
/// lock first, then the codec lock (building the store reads every document under the store
/// lock). Nothing takes the store lock while it holds the codec lock: the cipher of documents
/// 1 to 5 reads key material in document 0, so documents are enciphered and deciphered outside
/// the codec lock.

#include <mutex>

namespace MyFramework {

/// Guards all six in-memory documents and their change flags; re-entrant.
std::recursive_mutex& StoreLock();
/// Serialises every read, write and existence test of a stored document.
std::mutex& CodecLock();

}  // namespace MyFramework
