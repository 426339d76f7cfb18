-- wrk script: POST the claim address for one account's paid orders (BK_CLAIM_IDS, comma
-- separated) with its token. After the first request every order comes back as claimed before,
-- so this measures the claim path itself.
local ids = os.getenv("BK_CLAIM_IDS")
local user = os.getenv("BK_CLAIM_USER")
local token = os.getenv("BK_CLAIM_TOKEN")
local quoted = {}
for id in string.gmatch(ids, "[^,]+") do table.insert(quoted, '"' .. id .. '"') end
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.headers["X-Token"] = token
wrk.body = '{"requestData":{"rewardOrderIds":[' .. table.concat(quoted, ",") .. '],"userId":' .. user .. '},' ..
           '"request_data":"","sign":"","timestamp":0}'
rate_name = "claims_per_s"
dofile(os.getenv("BK_LOAD_DIR") .. "/replies.lua")
