-- What other modules keep for contact 7 and the second demo contact 80001:
-- appointments, proposals and tickets, as a contact view lists them. The
-- appointments are Carla Suporte's (311), so no agenda the datebook's own
-- rows fill shows them.

DELETE FROM tovi_vcrm_cliente_compromisso_conf WHERE id BETWEEN 93001 AND 93099;
INSERT INTO tovi_vcrm_cliente_compromisso_conf (id, active, datahora, data, horainicio, horatermino, tipo, dado,
  local, assunto, anotacao, publico_privado, auto_exec, avisar, notificado, motivo, origem, criado_por,
  tovi_work_colaborador_conf_id, tovi_work_equipe_conf_id, tovi_agenda_contato_ctrl_id,
  tovi_pabx_serv_fila_universal_ctr_id, executado)
VALUES
  (93001, 'Y', '2026-12-01 10:00:00', '2027-01-20', '09:00:00', '09:30:00', 1, '21955554444', 'No telefone',
   'Retornar sobre o plano', 'Cliente pediu retorno.', 0, 'N', 3, 'N', 0, 1, '311', '311', 310, 7, 1, 'N'),
  (93002, 'N', '2026-11-02 10:00:00', '2026-11-10', '14:00:00', '15:00:00', 3, '', 'Sala 2',
   'Reunião concluída', 'Feito.', 0, 'N', 0, 'Y', 1, 0, '311', '311', 310, 7, NULL, 'N'),
  (93003, 'N', '2026-11-03 10:00:00', '2026-11-12', '08:00:00', '08:15:00', 1, '21955554444', 'No telefone',
   'Ligação antecipada', 'Antecipado por discagem.', 0, 'N', 0, 'N', 3, 0, '311', '311', 310, 7, NULL, 'N'),
  (93004, 'N', '2026-11-04 10:00:00', '2026-11-14', '16:00:00', '16:30:00', 2, 'mariana@demo.test', 'E-mail',
   'Envio cancelado', 'Cancelado pelo cliente.', 0, 'N', 0, 'N', 2, 0, '311', '311', 310, 7, NULL, 'N'),
  (93005, 'Y', '2026-12-05 10:00:00', '2026-12-28', '11:00:00', '11:30:00', NULL, '', 'Escritório',
   'Visita sem tipo', NULL, 0, 'N', 0, 'N', 0, 0, '311', '311', 310, 7, NULL, 'N'),
  (93011, 'Y', '2026-12-01 10:00:00', '2027-01-05', '10:00:00', '10:30:00', 4, '', '', 'Mensagem ao 80001', NULL, 0,
   'N', 0, 'N', 0, 0, '311', '311', 310, 80001, NULL, 'N');

-- Proposals: a table the proposals module owns; what the contact's page reads.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_pedido_ctrl (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_vcrm_sales_pedido_ctrl
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS valor_total DECIMAL(15,4) NULL,
  ADD COLUMN IF NOT EXISTS codigo_externo VARCHAR(64) NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_colaborador_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_sales_pedido_status_conf_id INT NULL;

-- 93103 is inactive and 93104 has a status the company does not have.
DELETE FROM tovi_vcrm_sales_pedido_ctrl WHERE id BETWEEN 93101 AND 93199;
INSERT INTO tovi_vcrm_sales_pedido_ctrl (id, active, datahora, valor_total, codigo_externo, tovi_work_colaborador_conf_id,
  tovi_vcrm_cliente_conf_id, tovi_vcrm_sales_pedido_status_conf_id)
VALUES (93101, 'Y', '2026-11-20 14:05:00', 1234.5, 'ERP-778', 311, 7, 1),
       (93102, 'Y', '2026-12-02 09:30:00', 99.9, NULL, 2, 7, 2),
       (93103, 'N', '2026-12-03 09:30:00', 10, NULL, 2, 7, 3),
       (93104, 'Y', '2026-12-04 16:45:00', 0, 'X''1', 99999, 7, 77),
       (93111, 'Y', '2026-12-04 16:45:00', 50, NULL, 2, 80001, 1);
-- They belong to the demo campaign and carry their items, so the proposals
-- module opens them.
UPDATE tovi_vcrm_sales_pedido_ctrl SET tovi_vcrm_sales_conf_id = 1, data = DATE(datahora),
  validade = DATE(datahora) + INTERVAL 30 DAY WHERE id BETWEEN 93101 AND 93199;
DELETE FROM tovi_vcrm_sales_pedido_itens WHERE tovi_vcrm_sales_pedido_ctrl_id BETWEEN 93101 AND 93199;
INSERT INTO tovi_vcrm_sales_pedido_itens (tovi_vcrm_sales_pedido_ctrl_id, tovi_vcrm_sales_produto_conf_id,
  tovi_vcrm_sales_produto_situacao_conf_id, quantidade, valor_unitario, valor_total)
VALUES (93101, 1, 1, 1, 1234.5000, 1234.5000), (93102, 2, 1, 2, 49.9500, 99.9000), (93103, 1, 1, 1, 10.0000, 10.0000),
       (93104, 2, 1, 1, 0, 0), (93111, 2, 1, 1, 50.0000, 50.0000);

-- Tickets: the ticket pages' tables, as far as the contact's page reads them.
CREATE TABLE IF NOT EXISTS tovi_vcrm_ticket_status_conf (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  descricao VARCHAR(255) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE TABLE IF NOT EXISTS tovi_vcrm_ticket_ctrl (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE tovi_vcrm_ticket_ctrl
  ADD COLUMN IF NOT EXISTS datahora_abertura DATETIME NULL,
  ADD COLUMN IF NOT EXISTS descricao TEXT NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_colaborador_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_cliente_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_ticket_status_conf_id INT NULL;

DELETE FROM tovi_vcrm_ticket_status_conf WHERE id BETWEEN 93201 AND 93209;
INSERT INTO tovi_vcrm_ticket_status_conf (id, active, descricao)
VALUES (93201, 'Y', 'Aberto'), (93202, 'Y', 'Em atendimento'), (93203, 'Y', 'Fechado');
DELETE FROM tovi_vcrm_ticket_ctrl WHERE id BETWEEN 93301 AND 93399;
INSERT INTO tovi_vcrm_ticket_ctrl (id, datahora_abertura, descricao, tovi_work_colaborador_conf_id,
  tovi_vcrm_cliente_conf_id, tovi_vcrm_ticket_status_conf_id)
VALUES (93301, '2026-10-01 08:00:00', 'Troca de aparelho', 311, 7, 93203),
       (93302, '2026-12-01 11:20:00', 'Cobrança em duplicidade', 2, 7, 93202),
       (93303, '2026-12-10 17:00:00', 'Sem sinal', 2, 7, 93201),
       (93311, '2026-12-10 17:00:00', 'Do 80001', 2, 80001, 93201);
