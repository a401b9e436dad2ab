#include "modes/karnekaydi.h"

#include <string>

#include "engine/cp437.h"
#include "platform/machine.h"
#include "toolkit/yardimci.h"

namespace modes {

using namespace cp437::literals;

namespace {
constexpr int kAcikKirmizi = 12;
constexpr int kSatir = 15;

platform::degisim degisimi(record::sonuc s) {
  switch (s) {
    case record::sonuc::kilityok: return platform::degisim::kilityok;
    case record::sonuc::saltokunur: return platform::degisim::saltokunur;
    case record::sonuc::duzenlidegil: return platform::degisim::duzenlidegil;
    default: return platform::degisim::eskisi;
  }
}

void satirsil(int y) {
  platform::gotoxy(1, y);
  for (int i = 0; i < 78; ++i) platform::putch(' ');
}
}  // namespace

void karnemesaji(record::sonuc s) {
  const std::string ust = s == record::sonuc::bozuk ? std::string("KARNE.TXT Est Abîmé : Réparez-le Ou Retirez-le !"_cp)
                                                    : toolkit::dosyamesaji(degisimi(s), "KARNE.TXT");
  const std::uint8_t renk = toolkit::eskirenk();
  platform::textcolor(kAcikKirmizi);
  toolkit::ortayayaz(ust, kSatir);
  toolkit::ortayayaz("Vos Résultats Ne Sont Pas Notés."_cp, kSatir + 1);
  platform::textattr(renk);
  toolkit::tusbekle();
  satirsil(kSatir);
  satirsil(kSatir + 1);
}

karnekaydi::karnekaydi() {
  record::karne k;
  const record::sonuc s = record::oku(k);
  if (s == record::sonuc::tamam) return;
  acik_ = false;
  karnemesaji(s);
}

void karnekaydi::kaydet(std::string_view fiil, int t, bool ilktedogru) {
  if (!acik_) return;
  const record::sonuc s = record::kaydet(fiil, t, ilktedogru, record::bugun());
  if (s == record::sonuc::tamam) return;
  acik_ = false;
  karnemesaji(s);
}

}  // namespace modes
