// Indonesian.
#include <iterator>

#include "app/string_tables.h"

namespace {

const StringPair kStrings[] = {
    {L"APPLICATION_NAME", L"Zanvo Archiver"},
    {L"ABORT_CONFIRMATION", L"Anda yakin ingin keluar dari Penyiapan Zanvo Archiver?"},
    {L"IDC_BUTTON_NEXT", L"Instal >"},
    {L"IDC_FIRST_SCREEN_TEXT", L"Perangkat lunak paling ramah dan sederhana untuk membuka dan membuat arsip"},
    {L"IDC_LICENSE_CHOICE_DESCRIPTION", L"Dengan mengklik \"Instal\", Anda menerima"},
    {L"IDC_SHOW_LICENSE_LINK", L" Perjanjian Lisensi"},
    {L"IDC_RADIOCHOOSE", L"Pilih folder lain..."},
    {L"IDC_CHECK_EXTENSIONS", L"Tambahkan \"Ekstrak\" dan \"Buat arsip\" ke menu konteks Explorer"},
    {L"IDC_CHECK_ASSOCIATIONS", L"Ubah asosiasi file dan buka arsip dengan Zanvo"},
    {L"IDC_CHECK_STATS", L"Saya setuju mengirim data statistik untuk menyempurnakan Zanvo"},
    {L"IDC_STATIC_RED_USERNADMIN", L"Pengguna saat ini tidak punya hak untuk menginstal perangkat lunak baru."},
    {L"IDC_STATIC_RED_USERNADMIN2",
     L"Kami sangat menyarankan menginstal Zanvo sebagai “Administrator”, agar dapat berfungsi dengan baik."},
    {L"IDC_STATIC_RED_2COPY_0",
     L"Ditemukan dua instalasi Zanvo Archiver. Menggunakan dua instalasi terpisah tidak disarankan."},
    {L"IDC_STATIC_RED_2COPY_1",
     L"Karena itu, instalasi lokal untuk pengguna Anda akan dicopot, dan instalasi untuk semua pengguna akan "
     L"diperbarui."},
    {L"IDC_STATIC_RED_LOCAL_INST_0",
     L"Hanya instalasi lokal untuk pengguna Anda yang akan diperbarui. Dua instalasi terpisah tidak disarankan."},
    {L"IDC_STATIC_RED_LOCAL_INST_1",
     L"Mintalah administrator Anda menyisakan satu instalasi saja untuk semua pengguna di Program Files."},
    {L"IDC_STATIC_SETUP_WIZ_0", L"Panduan ini akan membimbing Anda selama proses penginstalan Zanvo Archiver."},
    {L"IDC_STATIC_SETUP_WIZ_1",
     L"Anda dapat mengubah lokasi instalasi, integrasi, dan asosiasi. Beberapa opsi memerlukan hak administrator, "
     L"tetapi Anda dapat melewatinya dan menginstal Zanvo dengan akun pengguna."},
    {L"IDC_BROWSE_DIALOG_CAPTION", L"Pilih direktori tujuan Zanvo Archiver..."},
    {L"IDC_TEXT_SCREEN_HEADER_LICENSE", L"Perjanjian Lisensi"},
    {L"IDC_BUTTON_CANCEL", L"&Batal"},
    {L"IDC_EDIT_LICENSE",
     L"Copyright (c) 2026 Kelvarion Ltd\r\n"
     L"Hak cipta dilindungi undang-undang.\r\n"
     L"\r\n"
     L"Redistribusi dan penggunaan dalam bentuk kode sumber maupun biner, dengan atau tanpa modifikasi, diizinkan "
     L"asalkan syarat-syarat berikut dipenuhi:\r\n"
     L"\r\n"
     L"1. Redistribusi kode sumber harus mempertahankan pemberitahuan hak cipta di atas, daftar syarat ini, dan "
     L"penafian berikut.\r\n"
     L"\r\n"
     L"2. Redistribusi dalam bentuk biner harus mencantumkan pemberitahuan hak cipta di atas, daftar syarat ini, "
     L"dan penafian berikut dalam dokumentasi dan/atau materi lain yang disertakan dalam distribusi.\r\n"
     L"\r\n"
     L"PERANGKAT LUNAK INI DISEDIAKAN OLEH PEMEGANG HAK CIPTA DAN PARA KONTRIBUTOR \"SEBAGAIMANA ADANYA\", DAN "
     L"SEGALA JAMINAN TERSURAT MAUPUN TERSIRAT, TERMASUK NAMUN TIDAK TERBATAS PADA JAMINAN TERSIRAT ATAS KELAYAKAN "
     L"UNTUK DIPERDAGANGKAN DAN KESESUAIAN UNTUK TUJUAN TERTENTU, DISANGKAL. DALAM KEADAAN APA PUN PEMEGANG HAK "
     L"CIPTA ATAU PARA KONTRIBUTOR TIDAK BERTANGGUNG JAWAB ATAS KERUSAKAN LANGSUNG, TIDAK LANGSUNG, INSIDENTAL, "
     L"KHUSUS, TERANDAI, ATAU KONSEKUENSIAL (TERMASUK NAMUN TIDAK TERBATAS PADA PENGADAAN BARANG ATAU JASA "
     L"PENGGANTI; HILANGNYA KEGUNAAN, DATA, ATAU KEUNTUNGAN; ATAU GANGGUAN USAHA) APA PUN PENYEBABNYA DAN "
     L"BERDASARKAN TEORI TANGGUNG JAWAB APA PUN, BAIK DALAM KONTRAK, TANGGUNG JAWAB MUTLAK, MAUPUN PERBUATAN "
     L"MELAWAN HUKUM (TERMASUK KELALAIAN ATAU LAINNYA) YANG TIMBUL DENGAN CARA APA PUN DARI PENGGUNAAN PERANGKAT "
     L"LUNAK INI, BAHKAN JIKA TELAH DIBERI TAHU TENTANG KEMUNGKINAN KERUSAKAN TERSEBUT."},
    {L"IDC_BUTTON_BACKGROUND", L"Sembunyikan"},
    {L"IDC_BUTTON_FINISH", L"&Selesai"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS",
     L"Komputer Anda harus dimulai ulang untuk menyelesaikan penginstalan Zanvo Archiver. Mulai ulang sekarang?"},
    {L"IDC_RADIO_REBOOT_NOW", L"Mulai ulang sekarang"},
    {L"IDC_RADIO_REBOOT_LATER", L"Saya akan memulai ulang sendiri nanti"},
    {L"IDC_TEXT_UNINSTALL_CAPTION", L"Mencopot instalan Zanvo Archiver"},
    {L"IDC_TEXT_UNINSTALL_ACTION",
     L"Kami menyesal Zanvo tidak sesuai untuk Anda. Klik 'Copot instalan' untuk menghapus Zanvo Archiver dari "
     L"komputer Anda."},
    {L"IDC_BUTTON_UNINSTALL", L"Copot instalan"},
    {L"IDC_CB_LEAVE_MESSAGE", L"Saya ingin meninggalkan pesan"},
    {L"IDC_TEXT_UNINSTALLED_ACTION", L"Zanvo Archiver telah berhasil dicopot."},
    {L"IDC_BUTTON_UNINSTALL2", L"OK"},
    {L"IDC_STATIC_RED_USERNADMIN_U", L"Pengguna saat ini tidak punya hak untuk mencopot perangkat lunak ini."},
    {L"IDC_STATIC_RED_USERNADMIN2_U",
     L"Kami sangat menyarankan mencopot Zanvo sebagai “Administrator”, agar dapat dicopot dengan benar."},
    {L"IDC_BUTTON_AGREE", L"&Setuju"},
    {L"IDC_BUTTON_ACCEPT_CONTINUE", L"&Terima dan lanjutkan"},
    {L"IDC_BUTTON_BACK", L"< &Kembali"},
    {L"IDC_BUTTON_INSTALL", L"&Instal >"},
    {L"IDC_LINK_DECLINE", L"Tolak"},
    {L"ERROR_TARGET_DIR_MESSAGE", L"Zanvo Archiver tidak dapat diinstal di folder yang dipilih. Pilih folder lain."},
    {L"WARING_TARGET_DIR_IS_NOT_EMPTY",
     L"Folder yang dipilih tidak kosong. File di dalamnya mungkin akan diganti. Lanjutkan?"},
    {L"ACTION_DONE", L"Selesai"},
    {L"IDC_TEXT_SCREEN_HEADER_LANGUAGE", L"Pilih Bahasa"},
    {L"IDC_GRB_DESTINATION", L"Folder Tujuan"},
    {L"IDC_LINK_BROWSE_DESTINATION", L"Telusuri..."},
    {L"IDC_TEXT_INSTRUCTION_TOP", L"Penyiapan akan menginstal Zanvo Archiver di folder berikut."},
    {L"IDC_BUTTON_DECLINE", L"&Tolak"},
    {L"IDC_STATIC_GROUP_CAPTION", L"Opsi yang disarankan"},
    {L"IDC_CB_TOOLBAR_INTEGRATION", L"Instal bilah alat Zanvo di browser web saya"},
    {L"IDC_CB_TOOLBAR_SEARCH", L"Jadikan Zanvo Search mesin pencari bawaan saya"},
    {L"IDC_CB_TOOLBAR_INTEGRATION2", L"Tambahkan bilah alat Zanvo ke semua browser web saya"},
    {L"IDC_CB_TOOLBAR_SEARCH2", L"Cari dengan Zanvo Search dari bilah alamat"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE", L"Jadikan Zanvo Search beranda saya"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE2", L"Jadikan Zanvo Search beranda semua browser web saya"},
    {L"IDC_CB_TOOLBAR_HOMEPAGE3", L"Buka Zanvo Search saat browser web saya dimulai"},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION", L"Integrasi Browser"},
    {L"IDC_CB_TOOLBAR_NEWTAB", L"Tampilkan Zanvo Search di tab baru"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION",
     L"Pilih perubahan yang boleh dilakukan Zanvo Archiver pada browser web Anda. Pengaturan ini dapat diubah nanti."},
    {L"IDC_TEXT_TOOLBAR_CAPTION1", L"Bilah Alat Zanvo"},
    {L"IDC_TEXT_TOOLBAR_CAPTION2", L"Zanvo Search"},
    {L"IDC_CB_TOOLBAR_NEWTAB2", L"Tampilkan Zanvo Search di tab baru semua browser web saya"},
    {L"IDC_TEXT_TOOLBAR_INSTRUCTION2",
     L"Kosongkan opsi yang tidak Anda inginkan. Jika semuanya dikosongkan, browser web Anda tidak berubah."},
    {L"IDC_TEXT_SCREEN_HEADER_INTEGRATION2", L"Pengaturan Browser"},
    {L"IDC_LINK_TOOLBAR_EULA", L"Perjanjian Lisensi Pengguna Akhir"},
    {L"IDC_LINK_TOOLBAR_PP", L"Kebijakan Privasi"},
    {L"IDC_TEXT_DESCR_LICENSE_EULA",
     L"Dengan menginstal, Anda menerima Perjanjian Lisensi Pengguna Akhir dan Kebijakan Privasi."},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_PROGRESS", L"Menginstal Zanvo Archiver"},
    {L"IDC_TEXT_INSTALL_OVERALL", L"Kemajuan keseluruhan"},
    {L"IDC_TEXT_SCREEN_HEADER_FINAL", L"Penginstalan Selesai"},
    {L"IDC_TEXT_FINAL_INSTRUCTIONS_UNINSTALL",
     L"Komputer Anda harus dimulai ulang untuk menyelesaikan penghapusan Zanvo Archiver. Mulai ulang sekarang?"},
    {L"IDC_TEXT_FINAL_GRATITUDE", L"Terima kasih telah memilih Zanvo Archiver!"},
    {L"IDC_CB_RUN_PROGRAM", L"Jalankan Zanvo Archiver sekarang"},
    {L"IDC_CB_BAIDU", L"Jadikan Baidu mesin pencari saya"},
    {L"IDC_TEXT_DESCRIPTION_BAIDU", L"Baidu menelusuri web dalam bahasa Tionghoa, cepat dan gratis."},
    {L"IDC_CB_HAO", L"Jadikan hao123 beranda saya"},
    {L"IDC_TEXT_DESCRIPTION_HAO", L"hao123 membuka situs web Tiongkok terpopuler dengan sekali klik."},
    {L"IDC_TEXT_SCREEN_HEADER_UNINSTALL_PROGRESS", L"Mencopot instalan Zanvo Archiver"},
    {L"IDC_CB_ACCEPT_LICENSE", L"Saya &menerima ketentuan Perjanjian Lisensi"},
    {L"IDC_BUTTON_BROWSE_DESTINATION", L"&Telusuri..."},
    {L"IDC_TEXT_AVAILABLE_IN_GB", L"Ruang tersedia: %0.1f GB"},
    {L"IDC_RADIO_DEFAULT_INSTALL", L"Instalasi &standar (disarankan)"},
    {L"IDC_TEXT_REQUIRED_IN_MB", L"Ruang diperlukan: %0.1f MB"},
    {L"IDC_TEXT_TOOLBAR_TOP", L"Manfaatkan browser web Anda sebaik-baiknya"},
    {L"IDC_TEXT_INSTRUCTION_BOTTOM", L"Klik Instal untuk memulai penginstalan."},
    {L"IDC_TEXT_DESTINATION_INSTRUCTION", L"Untuk menginstal di folder lain, klik Telusuri lalu pilih foldernya."},
    {L"IDC_RADIO_CUSTOM_INSTALL", L"Instalasi &kustom (lanjutan)"},
    {L"IDC_TEXT_SCREEN_HEADER_INSTALL_TYPE", L"Jenis Instalasi"},
    {L"IDC_TEXT_SCREEN_HEADER_DESTINATION", L"Pilih Lokasi Instalasi"},
};

}  // namespace

const Language kLanguageIndonesian = {kStrings, static_cast<int32_t>(std::size(kStrings)), 148, L"Bahasa (Indonesia)", "in"};
