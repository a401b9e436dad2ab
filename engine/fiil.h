// A typed verb made ready for the builders: its kind from the typed text, its
// title, model, auxiliary and model record.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace engine {

// Removes a leading "s'" or "se " and returns 'p'; otherwise 'i' when the
// verb's model has the impersonal mark "#" in slot 0, else 'n' (also for a
// word without a model). Case-sensitive, like verb entry.
char fiilturubul(std::string& metin);

struct hazirfiil {
  std::string mastar;   // without the reflexive prefix
  char fiilturu;
  std::string baslik;   // "se laver", "s'aimer", or the verb alone
  int model;            // -1: not taken for a French verb
  char auxkodu;
  tablo kayit;          // valid when model >= 0
};

hazirfiil fiilhazirla(std::string mastar, char fiilturu);

}  // namespace engine
