#pragma once
/// The key and initialisation vector of preference document 0, which also encipher the shipped
/// balance table. They are a setting rather than a constant of the code so that a build or an
/// installation can replace them; the defaults are the values every existing save was written with.

#include "platform/crypto/des_cbc.h"

#include <string_view>

namespace MyFramework {

struct CipherSettings {
    platform::DesKey key0{0x9c, 0x31, 0xa8, 0xd6, 0xe0, 0xb2, 0x7f, 0x15};
    platform::DesKey iv0{0xb8, 0xe6, 0xd2, 0x0c, 0x93, 0xfa, 0x41, 0xe7};
};

/// Reads an 8-byte key written as 16 hexadecimal digits (as a config file gives it); false when
/// the text is not exactly that.
bool ParseDesKey(std::string_view hex, platform::DesKey& key);

}  // namespace MyFramework
