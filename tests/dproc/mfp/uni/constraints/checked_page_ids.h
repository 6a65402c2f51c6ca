// The engine knows some controls by their ids, so this page borrows those of the real tabs.
#pragma once

#define IDD_T_HINTS 9001

#define IDC_T_PAPER 1000
#define IDC_T_MEDIA 1003
#define IDC_T_TRAY 1006
#define IDC_T_COPIES 1011
#define IDC_T_COPIES_SPINNER 1012
#define IDC_T_NUP_KIND 1025
#define IDC_T_STAPLE 1026
#define IDC_T_FOLDING 1037
#define IDC_T_BINDING 1046
#define IDC_T_STAPLE_POSITION 1047
#define IDC_T_TRAY_STOP 1108
#define IDC_T_PER_PAGE 1159
#define IDC_T_EMAIL_NOTIFY 1218
#define IDC_T_ZOOM_AUTO 1227
#define IDC_T_ZOOM_MANUAL 1228
#define IDC_T_SIDES 1286
#define IDC_T_NUP 1779
#define IDC_T_STAPLE_STOP 2197
#define IDC_T_FOLDING_STOP 2199
#define IDC_T_OVERLAY_MODE 3104
