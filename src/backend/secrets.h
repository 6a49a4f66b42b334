// Credentials and passwords. These draw on the system's randomness, never on the game's RandomSource.
#pragma once

#include <string>

namespace Backend::Secrets {

// 192 random bits, in hexadecimal.
std::string NewCredential();
// A credential is too random to guess, so a fast hash is enough to keep it out of the database.
std::string HashCredential(const std::string& credential);

std::string NewPublicId();
// Made to be copied by hand: no two of its letters look alike.
std::string NewTakeoverId();

// Argon2id. Both take tens of milliseconds, so never call them inside a transaction.
std::string HashPassword(const std::string& password);
// An empty hash matches nothing, and takes as long to say so as any other.
bool VerifyPassword(const std::string& hash, const std::string& password);

}  // namespace Backend::Secrets
