#pragma once

#include <iosfwd>

class Player;

// Plays the commands of docs/driver.md, one a line, and answers each with one line of JSON. False if any failed.
bool Drive(Player& player, std::istream& commands, std::ostream& answers);
