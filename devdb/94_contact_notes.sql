-- The agents' notes on contact 7, as its History page lists them; a note
-- taken back is kept with active 'N'.
ALTER TABLE tovi_vcrm_cliente_contato_hist
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y';

DELETE FROM tovi_vcrm_cliente_contato_hist WHERE id BETWEEN 94001 AND 94099;
INSERT INTO tovi_vcrm_cliente_contato_hist (id, active, tovi_vcrm_cliente_conf_id, tovi_work_colaborador_conf_id,
  datahora, anotacao)
VALUES (94001, 'Y', 7, '311', '2026-11-20 14:10:00', 'Cliente pediu proposta do plano 100.'),
       (94002, 'Y', 7, '2', '2026-12-02 09:35:00', 'Retorno agendado; prefere contato pela manhã.'),
       (94003, 'N', 7, '2', '2026-12-03 10:00:00', 'Anotação retirada.');
