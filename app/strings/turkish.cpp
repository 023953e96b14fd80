// Turkish.
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"IDC_CB_RUN_PROGRAM", L"Zanvo Archiver'ı şimdi çalıştır"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Zanvo Archiver'ın web tarayıcılarınızda neleri değiştirebileceğini seçin. Bu ayarları daha sonra "
     L"değiştirebilirsiniz."},
    {L"IDC_LINK_TOOLBAR_PP", L"Gizlilik Politikası"},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Zanvo Archiver kaldırılıyor"},
    {L"IDC_CB_ACCEPT_LICENSE", L"Lisans Sözleşmesi'nin koşullarını &kabul ediyorum"},
    {L"IDC_LINK_DECLINE", L"Reddet"},
    {L"IDC_BUTTON_NEXT", L"Yükle >"},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"Seçilen klasör boş değil. İçindeki dosyalar değiştirilebilir. Devam etmek istiyor musunuz?"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"Kurulum tamamlandı"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"&Gözat..."},
    {L"IDC_TEXT_INSTALL_OVERALL", L"Genel ilerleme"},
    {L"IDC_RADIO_REBOOT_LATER", L"Bilgisayarı daha sonra kendim yeniden başlatacağım"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"Zanvo Archiver kurulumunun tamamlanması için bilgisayarınızın yeniden başlatılması gerekiyor. Şimdi "
     L"yeniden başlatmak istiyor musunuz?"},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"Kullanılabilir alan: %0.1f GB"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"&Varsayılan kurulum (önerilen)"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Zanvo Search'ü varsayılan arama motorum yap"},
    {L"IDC_RADIO_REBOOT_NOW", L"Şimdi yeniden başlat"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"Dil Seçimi"},
    {L"IDC_BUTTON_BACK", L"< &Geri"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"Gereken alan: %0.1f MB"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"Zanvo Archiver'ı seçtiğiniz için teşekkür ederiz!"},
    {L"IDC_BUTTON_CANCEL", L"&İptal"},
    {L"ABORT_CONFIRMATION", L"Zanvo Archiver Kurulumu'ndan çıkmak istediğinize emin misiniz?"},
    {L"IDC_GRB_DESTINATION", L"Hedef Klasör"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"Web tarayıcınızdan en iyi şekilde yararlanın"},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"Kurulum, Zanvo Archiver'ı aşağıdaki klasöre yükleyecek."},
    {L"IDC_BUTTON_FINISH", L"&Son"},
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"Kurulumu başlatmak için Yükle'ye tıklayın."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION",
     L"Başka bir klasöre yüklemek için Gözat'a tıklayın ve istediğiniz klasörü seçin."},
    {L"IDC_BUTTON_AGREE", L"&Kabul Ediyorum"},
    {L"IDC_LINK_TOOLBAR_EULA", L"Son Kullanıcı Lisans Sözleşmesi"},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"Ö&zel kurulum (gelişmiş)"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Zanvo Search'ü giriş sayfam yap"},
    {L"ACTION_DONE", L"Tamamlandı"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"Kurulum Türü"},
    {L"IDC_EDIT_LICENSE",
     L"Telif Hakkı (c) 2026 Kelvarion Ltd\r\n"
     L"Tüm hakları saklıdır.\r\n"
     L"\r\n"
     L"Aşağıdaki koşulların sağlanması şartıyla, kaynak ve ikili biçimlerde, değiştirilerek veya "
     L"değiştirilmeden yeniden dağıtıma ve kullanıma izin verilir:\r\n"
     L"\r\n"
     L"1. Kaynak kodun yeniden dağıtımları yukarıdaki telif hakkı bildirimini, bu koşullar listesini ve "
     L"aşağıdaki sorumluluk reddi beyanını korumalıdır.\r\n"
     L"\r\n"
     L"2. İkili biçimdeki yeniden dağıtımlar, yukarıdaki telif hakkı bildirimini, bu koşullar listesini ve "
     L"aşağıdaki sorumluluk reddi beyanını dağıtımla birlikte sağlanan belgelerde ve/veya diğer "
     L"materyallerde yeniden üretmelidir.\r\n"
     L"\r\n"
     L"BU YAZILIM, TELİF HAKKI SAHİPLERİ VE KATKIDA BULUNANLAR TARAFINDAN \"OLDUĞU GİBİ\" SAĞLANMAKTADIR; "
     L"TİCARİ ELVERİŞLİLİK VE BELİRLİ BİR AMACA UYGUNLUK KONUSUNDAKİ ZIMNİ GARANTİLER DAHİL ANCAK BUNLARLA "
     L"SINIRLI OLMAMAK ÜZERE, AÇIK VEYA ZIMNİ HER TÜRLÜ GARANTİ REDDEDİLMEKTEDİR. TELİF HAKKI SAHİBİ VEYA "
     L"KATKIDA BULUNANLAR, HİÇBİR DURUMDA, NEDENİ NE OLURSA OLSUN VE SÖZLEŞMEYE, KUSURSUZ SORUMLULUĞA VEYA "
     L"HAKSIZ FİİLE (İHMAL VEYA BAŞKA BİR SEBEP DAHİL) DAYANAN HANGİ SORUMLULUK TEORİSİNE GÖRE OLURSA "
     L"OLSUN, BU YAZILIMIN KULLANIMINDAN HERHANGİ BİR ŞEKİLDE DOĞAN DOĞRUDAN, DOLAYLI, ARIZİ, ÖZEL, "
     L"ÖRNEK TEŞKİL EDEN VEYA DOLAYLI SONUÇ OLARAK ORTAYA ÇIKAN ZARARLARDAN (İKAME MAL VEYA HİZMET TEMİNİ; "
     L"KULLANIM, VERİ VEYA KÂR KAYBI YA DA İŞİN DURMASI DAHİL ANCAK BUNLARLA SINIRLI OLMAMAK ÜZERE), BU TÜR "
     L"BİR ZARAR OLASILIĞI KENDİLERİNE BİLDİRİLMİŞ OLSA BİLE SORUMLU TUTULAMAZ."},
    {L"ERROR_TARGET_DIR_MESSAGE", L"Zanvo Archiver seçilen klasöre yüklenemiyor. Lütfen başka bir klasör seçin."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"Lisans Sözleşmesi"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"Kurulum Konumunu Seçin"},
    {L"IDC_FIRST_SCREEN_TEXT", L"Arşivleri açmak ve oluşturmak için en kullanışlı ve en basit yazılım"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"Tarayıcı Tümleştirmesi"},
    {L"IDC_BUTTON_INSTALL", L"&Yükle >"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Zanvo Archiver yükleniyor"},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Lütfen Zanvo Archiver için hedef klasörü seçin..."},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"Zanvo araç çubuğunu web tarayıcılarıma yükle"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"\"Yükle\"ye tıklayarak şunu kabul edersiniz:"},
    {L"IDC_SHOW_LICENSE_LINK", L" Lisans Sözleşmesi"},
    {L"IDC_RADIOCHOOSE", L"Başka bir klasör seçin..."},
    {L"IDC_CHECK_EXTENSIONS", L"Gezgin bağlam menüsüne \"Ayıkla\" ve \"Arşiv oluştur\" öğelerini ekle"},
    {L"IDC_CHECK_ASSOCIATIONS", L"Dosya ilişkilendirmelerini değiştir ve arşivleri Zanvo ile aç"},
    {L"IDC_CHECK_STATS", L"Zanvo'yu geliştirmek için istatistik verileri göndermeyi kabul ediyorum"},
    {L"IDC_STATIC_RED_USERNADMIN", L"Geçerli kullanıcınızın yeni yazılım yüklemek için yeterli hakları yok."},
    {L"IDC_STATIC_RED_USERNADMIN2",
     L"Zanvo'yu \"Yönetici\" olarak yüklemenizi öneririz, aksi halde düzgün çalışmayabilir."},
    {L"IDC_STATIC_RED_2COPY_0", L"İki Zanvo Archiver kurulumu bulundu. İki ayrı kurulum kullanılması önerilmez."},
    {L"IDC_STATIC_RED_2COPY_1",
     L"Bu nedenle kullanıcınıza ait yerel kurulum kaldırılacak, tüm kullanıcılara ait diğer kurulum ise "
     L"güncellenecek."},
    {L"IDC_STATIC_RED_LOCAL_INST_0",
     L"Yalnızca kullanıcınıza ait yerel kurulum güncellenecek. İki ayrı kurulum kullanılması önerilmez."},
    {L"IDC_STATIC_RED_LOCAL_INST_1",
     L"Yöneticinizden Program Files'ta tüm kullanıcılar için tek bir kurulum bırakmasını isteyin."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"Bu sihirbaz, Zanvo Archiver kurulumunda size adım adım yol gösterecek."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"Kurulum yolunu, tümleştirme ve ilişkilendirmeleri değiştirebilirsiniz. Bazıları yönetici hakkı gerektirir; "
     L"bunları atlayıp Zanvo'yu kendi hesabınızla yükleyebilirsiniz."},
    {L"IDC_BUTTON_BACKGROUND", L"Arka planda"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Zanvo Archiver kaldırılıyor"},
    {L"IDC_TEXT_UNINSTALL_ACTION",
     L"Zanvo işinize yaramadığı için üzgünüz. Zanvo Archiver'ı bilgisayarınızdan kaldırmak için 'Kaldır'a tıklayın."},
    {L"IDC_BUTTON_UNINSTALL", L"Kaldır"},
    {L"IDC_CB_LEAVE_MESSAGE", L"Bir mesaj bırakmak istiyorum"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"Zanvo Archiver başarıyla kaldırıldı."},
    {L"IDC_BUTTON_UNINSTALL2", L"Tamam"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"Geçerli kullanıcınızın bu yazılımı kaldırmak için yeterli hakları yok."},
    {L"IDC_STATIC_RED_USERNADMIN2_U",
     L"Zanvo'yu \"Yönetici\" olarak kaldırmanızı öneririz, aksi halde tam olarak kaldırılamayabilir."},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"&Kabul et ve devam et"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"Gözat..."},
    {L"IDC_BUTTON_DECLINE", L"&Reddet"},
    {L"IDC_STATIC_GROUP_CAPTION", L"Önerilen seçenekler"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"Zanvo araç çubuğunu tüm web tarayıcılarıma ekle"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"Adres çubuğundan Zanvo Search ile ara"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"Zanvo Search'ü tüm web tarayıcılarımın giriş sayfası yap"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"Web tarayıcım açıldığında Zanvo Search'ü aç"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"Yeni sekmelerde Zanvo Search'ü göster"},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Zanvo Araç Çubuğu"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"Tüm web tarayıcılarımın yeni sekmelerinde Zanvo Search'ü göster"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2",
     L"İstemediğiniz seçeneklerin işaretini kaldırın. Hiçbiri işaretli değilse tarayıcılarınız olduğu gibi kalır."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"Tarayıcı Ayarları"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA",
     L"Yükleyerek Son Kullanıcı Lisans Sözleşmesi'ni ve Gizlilik Politikası'nı kabul etmiş olursunuz."},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL",
     L"Zanvo Archiver'ın kaldırılmasının tamamlanması için bilgisayarınızın yeniden başlatılması gerekiyor. Şimdi "
     L"yeniden başlatmak istiyor musunuz?"},
    {L"IDC_CB_BAIDU", L"Baidu'yu arama motorum yap"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"Baidu, web'de Çince olarak hızlı ve ücretsiz arama yapar."},
    {L"IDC_CB_HAO", L"hao123'ü giriş sayfam yap"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"hao123, en popüler Çince web sitelerini tek tıklamayla açar."},
};

}  // namespace

const Language kLanguageTurkish = {kStrings, static_cast<int32_t>(std::size(kStrings)), 157, L"Türkçe", "tr"};
