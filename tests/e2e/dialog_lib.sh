# Helpers of the settings dialog cases, on top of lib.sh.

dialog_key=$e2e_settings_key
dialog_id=
dialog_x=
dialog_y=

# dialog_open: starts Pikrim.scr /c and waits for the dialog; leaves its window id and the
# screen position of its client area (Pic_B's top-left) in dialog_id, dialog_x and dialog_y.
dialog_open() {
  e2e_start_scr /c
  dialog_id=$(e2e_wait_window 'ピクリム(設定)' 30) || e2e_fail 'no settings dialog within 30 s'
  sleep 1
  read -r dialog_x dialog_y _ _ < <(e2e_window_geometry "$dialog_id")
}

# dialog_click X Y: clicks at a point of Pic_B (96-dpi pixels, as the layout gives them).
dialog_click() {
  e2e_mouse_move $((dialog_x + $1)) $((dialog_y + $2))
  e2e_click 1
}

# dialog_stored_count: how many values the dialog's key holds.
dialog_stored_count() {
  e2e_reg_query "$dialog_key" | grep -c '    REG_SZ    ' || true
}
