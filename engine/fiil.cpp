#include "engine/fiil.h"

#include <cstring>
#include <utility>

namespace engine {

char fiilturubul(std::string& metin) {
  if (metin.starts_with("s'")) {
    metin.erase(0, 2);
    return kPronominal;
  }
  if (metin.starts_with("se ")) {
    metin.erase(0, 3);
    return kPronominal;
  }
  const int model = numbul(metin);
  if (model < 0) return kNormal;
  const tablo kayit = tablobul(model);
  return kayit[0].kokson && std::strcmp(kayit[0].kokson, "#") == 0 ? kImpersonal : kNormal;
}

hazirfiil fiilhazirla(std::string mastar, char fiilturu) {
  hazirfiil f{std::move(mastar), fiilturu, {}, -1, kAvoir, tablobul(-1)};
  if (fiilturu == kPronominal) {
    f.baslik = "se";
    kesme(f.baslik, f.mastar.empty() || haspire(f.mastar) ? '\0' : f.mastar[0]);
    f.baslik += f.mastar;
  } else {
    f.baslik = f.mastar;
  }
  f.model = numbul(f.mastar);
  f.auxkodu = fiilturu == kPronominal ? kEtre : auxilbul(f.mastar);
  if (f.model >= 0) f.kayit = tablobul(f.model);
  return f;
}

}  // namespace engine
