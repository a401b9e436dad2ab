#include "modes/alistirma.h"

#include "engine/zamanlar.h"
#include "modes/exercice.h"
#include "modes/izgara.h"
#include "modes/ortak.h"
#include "toolkit/yardimci.h"

namespace modes {

Alistirma alistir(const engine::hazirfiil& fiil, int t) {
  engine::cekimtablo beklenen;
  engine::zamankur(t, fiil.kayit, fiil.auxkodu, fiil.fiilturu, fiil.mastar, beklenen);
  cevaptablo cevap;
  hatalar hata;
  const zaman& z = zamanlar(t);
  // The same tense again, from an empty grid, until it is typed right.
  for (bool ilk = true;; ilk = false) {
    toolkit::zamanyaz(z.baslik);
    turkce(z.turkce);
    bos(cevap, hata);
    if (tumfilal(fiil.baslik, beklenen, cevap, 5, 6) == -1) return Alistirma::Iptal;
    karsilastir(beklenen, cevap, hata);
    if (hata[8] == 0) {
      toolkit::sesiyi();
      return ilk ? Alistirma::IlkteDogru : Alistirma::SonraDogru;
    }
    if (cekimyazex(fiil.baslik, beklenen, 5, 6, hata) == toolkit::kIptal) return Alistirma::Iptal;
  }
}

}  // namespace modes
