#include "account/MD5Helper.h"

#include "platform/crypto/Hex.h"
#include "platform/crypto/Md5.h"

namespace account {

std::string MD5Helper::CreateMD5(std::string_view text) { return crypto::Hex::Upper(crypto::Md5::Hash(text)); }

}  // namespace account
