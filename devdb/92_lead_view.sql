-- What the lead view reads of a lead besides the list's columns.
ALTER TABLE tovi_disc_mailing_new_list
  ADD COLUMN IF NOT EXISTS is_last_dial_data DATETIME NULL;
