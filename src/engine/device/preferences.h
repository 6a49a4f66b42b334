// What the game keeps on the device between runs. Changes stay in memory until Save. A key that holds another kind of
// value reads as absent.
#pragma once

#include <string>
#include <string_view>

namespace Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int absent = 0);
float GetFloat(std::string_view key, float absent = 0);
std::string GetString(std::string_view key, std::string_view absent = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// False when the changes could not be stored; the next call tries again. Costs nothing when there are none.
bool Save();

}  // namespace Preferences
