-- Proposals (sales orders) and their items. Money is DECIMAL(15,4), dates
-- DATE NULL. The contacts the demo proposals name are those of the
-- contacts' file (80000 + k, 7), which loads later: nothing here needs them.
CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_pedido_ctrl (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_call_empresa_conf_id INT NOT NULL DEFAULT 1,
  tovi_vcrm_sales_conf_id INT NULL,
  tovi_vcrm_sales_pedido_status_conf_id INT NULL,
  tovi_vcrm_cliente_conf_id INT NULL,
  tovi_work_colaborador_conf_id VARCHAR(32) NULL,
  data DATE NULL,
  datahora DATETIME NULL,
  validade DATE NULL,
  vencimento DATE NULL,
  valor_total DECIMAL(15,4) NOT NULL DEFAULT 0,
  itens INT NOT NULL DEFAULT 0,
  descricao VARCHAR(1024) NULL,
  codigo_externo VARCHAR(255) NULL,
  INDEX ix_order_company_agent (tovi_call_empresa_conf_id, tovi_work_colaborador_conf_id, active),
  INDEX ix_order_contact (tovi_vcrm_cliente_conf_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- A platform made before these columns keeps its rows and gains them.
ALTER TABLE tovi_vcrm_sales_pedido_ctrl
  ADD COLUMN IF NOT EXISTS active CHAR(1) NOT NULL DEFAULT 'Y',
  ADD COLUMN IF NOT EXISTS tovi_call_empresa_conf_id INT NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS tovi_vcrm_sales_conf_id INT NULL,
  ADD COLUMN IF NOT EXISTS tovi_work_colaborador_conf_id VARCHAR(32) NULL,
  ADD COLUMN IF NOT EXISTS data DATE NULL,
  ADD COLUMN IF NOT EXISTS datahora DATETIME NULL,
  ADD COLUMN IF NOT EXISTS validade DATE NULL,
  ADD COLUMN IF NOT EXISTS vencimento DATE NULL,
  ADD COLUMN IF NOT EXISTS valor_total DECIMAL(15,4) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS itens INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS descricao VARCHAR(1024) NULL,
  ADD COLUMN IF NOT EXISTS codigo_externo VARCHAR(255) NULL;

CREATE TABLE IF NOT EXISTS tovi_vcrm_sales_pedido_itens (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  active CHAR(1) NOT NULL DEFAULT 'Y',
  tovi_vcrm_sales_pedido_ctrl_id INT NOT NULL,
  tovi_vcrm_sales_produto_conf_id INT NOT NULL,
  tovi_vcrm_sales_produto_situacao_conf_id INT NULL,
  quantidade INT NOT NULL DEFAULT 1,
  valor_unitario DECIMAL(15,4) NOT NULL DEFAULT 0,
  valor_total DECIMAL(15,4) NOT NULL DEFAULT 0,
  INDEX ix_item_order (tovi_vcrm_sales_pedido_ctrl_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Demo proposals 600001-600030 are agent 4901's (30: two list pages), the
-- newest with three items, the others with as many items as they count;
-- 600101 and 600102 (a contact named with a "%") are agente1's; 600201 is
-- inactive; 600301 belongs to another company. Their totals need four
-- decimals. A proposal without items cannot be opened.
DELETE FROM tovi_vcrm_sales_pedido_itens WHERE tovi_vcrm_sales_pedido_ctrl_id BETWEEN 600000 AND 600999;
DELETE FROM tovi_vcrm_sales_pedido_ctrl WHERE id BETWEEN 600000 AND 600999;
INSERT INTO tovi_vcrm_sales_pedido_ctrl (id, active, tovi_call_empresa_conf_id, tovi_vcrm_sales_conf_id,
  tovi_vcrm_sales_pedido_status_conf_id, tovi_vcrm_cliente_conf_id, tovi_work_colaborador_conf_id, data, datahora,
  validade, vencimento, valor_total, itens, descricao, codigo_externo)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 30)
SELECT 600000 + k, 'Y', 1, 1, 1 + k % 3, 80000 + k, '4901', DATE('2026-11-01') + INTERVAL k DAY,
       TIMESTAMP('2026-11-01 09:30:00') + INTERVAL k DAY, DATE('2026-12-01') + INTERVAL k DAY,
       IF(k % 5 = 0, NULL, DATE('2026-12-10') + INTERVAL k DAY), 100 * k + 0.0150, 1 + k % 3,
       CONCAT('Proposta demo ', k), CONCAT('EXT-P', k)
FROM n;
INSERT INTO tovi_vcrm_sales_pedido_ctrl (id, active, tovi_call_empresa_conf_id, tovi_vcrm_sales_conf_id,
  tovi_vcrm_sales_pedido_status_conf_id, tovi_vcrm_cliente_conf_id, tovi_work_colaborador_conf_id, data, datahora,
  validade, vencimento, valor_total, itens, descricao, codigo_externo)
VALUES (600101, 'Y', 1, 1, 2, 7, '2', '2026-11-20', '2026-11-20 14:00:00', '2026-12-20', NULL, 1234.5678, 2,
        'Proposta de outro agente', 'EXT-OTHER'),
       (600102, 'Y', 1, 1, 3, 80102, '2', '2026-11-20', '2026-11-20 15:00:00', '2026-12-20', '2027-02-05', 0.0050, 1,
        'Proposta com cliente 100%', 'EXT-O''Hara'),
       (600201, 'N', 1, 1, 1, 7, '4901', '2026-11-21', '2026-11-21 10:00:00', '2026-12-21', NULL, 10, 1,
        'Proposta inativa', 'EXT-INACTIVE'),
       (600301, 'Y', 2, 1, 1, 7, '4901', '2026-11-22', '2026-11-22 10:00:00', '2026-12-22', NULL, 10, 1,
        'Proposta de outra empresa', 'EXT-COMPANY');
INSERT INTO tovi_vcrm_sales_pedido_itens (tovi_vcrm_sales_pedido_ctrl_id, tovi_vcrm_sales_produto_conf_id,
  tovi_vcrm_sales_produto_situacao_conf_id, quantidade, valor_unitario, valor_total)
VALUES (600030, 1, 1, 3, 333.3383, 1000.0149), (600030, 2, 1, 1, 1000.0001, 1000.0001),
       (600030, 1, NULL, 1, 1000.0000, 1000.0000);
INSERT INTO tovi_vcrm_sales_pedido_itens (tovi_vcrm_sales_pedido_ctrl_id, tovi_vcrm_sales_produto_conf_id,
  tovi_vcrm_sales_produto_situacao_conf_id, quantidade, valor_unitario, valor_total)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 29)
SELECT 600000 + n.k, 1 + i.j % 2, 1, 1, ROUND((100 * n.k + 0.0150) / (1 + n.k % 3), 4),
       ROUND((100 * n.k + 0.0150) / (1 + n.k % 3), 4)
FROM n JOIN (SELECT 0 AS j UNION ALL SELECT 1 UNION ALL SELECT 2) AS i ON i.j <= n.k % 3;
INSERT INTO tovi_vcrm_sales_pedido_itens (tovi_vcrm_sales_pedido_ctrl_id, tovi_vcrm_sales_produto_conf_id,
  tovi_vcrm_sales_produto_situacao_conf_id, quantidade, valor_unitario, valor_total)
VALUES (600101, 1, 1, 2, 99.9000, 199.8000), (600101, 2, 2, 1, 1034.7678, 1034.7678),
       (600102, 2, 1, 1, 0.0050, 0.0050);
