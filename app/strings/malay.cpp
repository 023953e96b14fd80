// Malay.
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"ABORT_CONFIRMATION", L"Adakah anda pasti mahu keluar daripada Persediaan Zanvo Archiver?"},
    {L"IDC_BUTTON_NEXT", L"Pasang >"},
    {L"IDC_FIRST_SCREEN_TEXT", L"Perisian paling mesra dan mudah untuk membuka dan mencipta arkib"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"Dengan mengklik \"Pasang\", anda menerima"},
    {L"IDC_SHOW_LICENSE_LINK", L" Perjanjian Lesen"},
    {L"IDC_RADIOCHOOSE", L"Pilih folder lain..."},
    {L"IDC_CHECK_EXTENSIONS", L"Tambah \"Ekstrak\" dan \"Cipta arkib\" pada menu konteks Explorer"},
    {L"IDC_CHECK_ASSOCIATIONS", L"Tukar perkaitan fail dan buka arkib dengan Zanvo"},
    {L"IDC_CHECK_STATS", L"Saya bersetuju menghantar data statistik untuk menambah baik Zanvo"},
    {L"IDC_STATIC_RED_USERNADMIN", L"Pengguna semasa tiada hak yang cukup untuk memasang perisian baharu."},
    {L"IDC_STATIC_RED_USERNADMIN2",
     L"Sebaiknya pasang Zanvo sebagai “Pentadbir”, jika tidak ia mungkin tidak berfungsi dengan baik."},
    {L"IDC_STATIC_RED_2COPY_0",
     L"Kami menemui dua pemasangan Zanvo Archiver. Penggunaan dua pemasangan berasingan tidak disyorkan."},
    {L"IDC_STATIC_RED_2COPY_1",
     L"Oleh itu, pemasangan setempat untuk pengguna anda akan dinyahpasang dan pemasangan untuk semua pengguna akan "
     L"dikemas kini."},
    {L"IDC_STATIC_RED_LOCAL_INST_0",
     L"Hanya pemasangan setempat anda akan dikemas kini. Dua pemasangan berasingan tidak disyorkan."},
    {L"IDC_STATIC_RED_LOCAL_INST_1",
     L"Minta pentadbir anda mengekalkan satu pemasangan sahaja untuk semua pengguna dalam Program Files."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"Bestari ini akan membimbing anda melalui proses pemasangan Zanvo Archiver."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"Anda boleh menukar laluan pemasangan, integrasi dan perkaitan. Sesetengahnya memerlukan hak pentadbir, "
     L"tetapi anda boleh melangkaunya dan memasang Zanvo dengan akaun pengguna."},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Sila pilih direktori sasaran Zanvo Archiver..."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"Perjanjian Lesen"},
    {L"IDC_BUTTON_CANCEL", L"&Batal"},
    {L"IDC_EDIT_LICENSE",
     L"Copyright (c) 2026 Kelvarion Ltd\r\n"
     L"Hak cipta terpelihara.\r\n"
     L"\r\n"
     L"Pengedaran semula dan penggunaan dalam bentuk sumber dan binari, dengan atau tanpa pengubahsuaian, "
     L"dibenarkan dengan syarat-syarat berikut dipenuhi:\r\n"
     L"\r\n"
     L"1. Pengedaran semula kod sumber mesti mengekalkan notis hak cipta di atas, senarai syarat ini dan penafian "
     L"berikut.\r\n"
     L"\r\n"
     L"2. Pengedaran semula dalam bentuk binari mesti menghasilkan semula notis hak cipta di atas, senarai syarat "
     L"ini dan penafian berikut dalam dokumentasi dan/atau bahan lain yang disediakan bersama pengedaran.\r\n"
     L"\r\n"
     L"PERISIAN INI DISEDIAKAN OLEH PEMEGANG HAK CIPTA DAN PENYUMBANG \"SEBAGAIMANA ADANYA\" DAN SEBARANG JAMINAN "
     L"NYATA ATAU TERSIRAT, TERMASUK TETAPI TIDAK TERHAD KEPADA JAMINAN TERSIRAT KEBOLEHDAGANGAN DAN KESESUAIAN "
     L"UNTUK TUJUAN TERTENTU, ADALAH DITOLAK. DALAM APA JUA KEADAAN, PEMEGANG HAK CIPTA ATAU PENYUMBANG TIDAK AKAN "
     L"BERTANGGUNGJAWAB ATAS SEBARANG KEROSAKAN LANGSUNG, TIDAK LANGSUNG, SAMPINGAN, KHAS, TELADAN ATAU BERBANGKIT "
     L"(TERMASUK TETAPI TIDAK TERHAD KEPADA PEROLEHAN BARANG ATAU PERKHIDMATAN GANTIAN; KEHILANGAN PENGGUNAAN, "
     L"DATA ATAU KEUNTUNGAN; ATAU GANGGUAN PERNIAGAAN) WALAU BAGAIMANA PUN IA BERLAKU DAN ATAS APA JUA TEORI "
     L"LIABILITI, SAMA ADA DALAM KONTRAK, LIABILITI KETAT ATAU TORT (TERMASUK KECUAIAN ATAU SEBALIKNYA) YANG "
     L"TIMBUL DENGAN APA JUA CARA DARIPADA PENGGUNAAN PERISIAN INI, WALAUPUN TELAH DIMAKLUMKAN TENTANG KEMUNGKINAN "
     L"KEROSAKAN TERSEBUT."},
    {L"IDC_BUTTON_BACKGROUND", L"Sembunyikan"},
    {L"IDC_BUTTON_FINISH", L"&Selesai"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"Komputer anda perlu dimulakan semula untuk melengkapkan pemasangan Zanvo Archiver. Mulakan semula sekarang?"},
    {L"IDC_RADIO_REBOOT_NOW", L"Mulakan semula sekarang"},
    {L"IDC_RADIO_REBOOT_LATER", L"Saya akan memulakan semula secara manual kemudian"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Menyahpasang Zanvo Archiver"},
    {L"IDC_TEXT_UNINSTALL_ACTION",
     L"Kami kesal Zanvo tidak sesuai untuk anda. Klik 'Nyahpasang' untuk membuang Zanvo Archiver daripada komputer."},
    {L"IDC_BUTTON_UNINSTALL", L"Nyahpasang"},
    {L"IDC_CB_LEAVE_MESSAGE", L"Saya mahu meninggalkan mesej"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"Zanvo Archiver telah berjaya dinyahpasang."},
    {L"IDC_BUTTON_UNINSTALL2", L"OK"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"Pengguna semasa tiada hak yang cukup untuk menyahpasang perisian ini."},
    {L"IDC_STATIC_RED_USERNADMIN2_U",
     L"Sebaiknya nyahpasang Zanvo sebagai “Pentadbir”, jika tidak ia mungkin tidak dibuang sepenuhnya."},
    {L"IDC_BUTTON_AGREE", L"Saya &Setuju"},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"&Terima dan teruskan"},
    {L"IDC_BUTTON_BACK", L"< &Kembali"},
    {L"IDC_BUTTON_INSTALL", L"&Pasang >"},
    {L"IDC_LINK_DECLINE", L"Tolak"},
    {L"ERROR_TARGET_DIR_MESSAGE",
     L"Zanvo Archiver tidak dapat dipasang dalam folder yang dipilih. Sila pilih folder lain."},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"Folder yang dipilih tidak kosong. Fail di dalamnya mungkin akan diganti. Adakah anda mahu meneruskan?"},
    {L"ACTION_DONE", L"Selesai"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"Pilih Bahasa"},
    {L"IDC_GRB_DESTINATION", L"Folder Destinasi"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"Layari..."},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"Persediaan akan memasang Zanvo Archiver dalam folder berikut."},
    {L"IDC_BUTTON_DECLINE", L"&Tolak"},
    {L"IDC_STATIC_GROUP_CAPTION", L"Pilihan yang disyorkan"},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"Pasang bar alat Zanvo dalam pelayar web saya"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Jadikan Zanvo Search enjin carian lalai saya"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"Tambah bar alat Zanvo pada semua pelayar web saya"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"Cari dengan Zanvo Search dari bar alamat"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Jadikan Zanvo Search halaman utama saya"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"Jadikan Zanvo Search halaman utama semua pelayar web saya"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"Buka Zanvo Search apabila pelayar web saya dimulakan"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"Integrasi Pelayar"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"Tunjukkan Zanvo Search pada tab baharu"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Pilih perkara yang boleh diubah oleh Zanvo Archiver pada pelayar web anda. Tetapan ini boleh diubah kemudian."},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Bar Alat Zanvo"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"Tunjukkan Zanvo Search pada tab baharu semua pelayar web saya"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2",
     L"Kosongkan pilihan yang anda tidak mahu. Jika semuanya dikosongkan, pelayar web anda kekal seperti sedia ada."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"Tetapan Pelayar"},
    {L"IDC_LINK_TOOLBAR_EULA", L"Perjanjian Lesen Pengguna Akhir"},
    {L"IDC_LINK_TOOLBAR_PP", L"Dasar Privasi"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA",
     L"Dengan memasang, anda menerima Perjanjian Lesen Pengguna Akhir dan Dasar Privasi."},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Memasang Zanvo Archiver"},
    {L"IDC_TEXT_INSTALL_OVERALL", L"Kemajuan keseluruhan"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"Pemasangan Selesai"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL",
     L"Komputer anda perlu dimulakan semula untuk melengkapkan penyahpasangan Zanvo Archiver. Mulakan semula "
     L"sekarang?"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"Terima kasih kerana memilih Zanvo Archiver!"},
    {L"IDC_CB_RUN_PROGRAM", L"Jalankan Zanvo Archiver sekarang"},
    {L"IDC_CB_BAIDU", L"Jadikan Baidu enjin carian saya"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"Baidu mencari di web dalam bahasa Cina, pantas dan percuma."},
    {L"IDC_CB_HAO", L"Jadikan hao123 halaman utama saya"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"hao123 membuka laman web Cina paling popular dengan satu klik."},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Menyahpasang Zanvo Archiver"},
    {L"IDC_CB_ACCEPT_LICENSE", L"Saya &menerima terma Perjanjian Lesen"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"&Layari..."},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"Ruang tersedia: %0.1f GB"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"Pemasangan &lalai (disyorkan)"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"Ruang diperlukan: %0.1f MB"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"Manfaatkan sepenuhnya pelayar web anda"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"Klik Pasang untuk memulakan pemasangan."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION", L"Untuk memasang dalam folder lain, klik Layari dan pilih folder tersebut."},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"Pemasangan &tersuai (lanjutan)"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"Jenis Pemasangan"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"Pilih Lokasi Pemasangan"},
};

}  // namespace

const Language kLanguageMalay = {kStrings, static_cast<int32_t>(std::size(kStrings)), 152, L"Bahasa (Melayu)", "ms"};
