-- wrk script: POST the claim address for one account's paid orders (BK_CLAIM_IDS, comma
-- separated) with its token; counts replies whose result code is not 200. After the first
-- request every order comes back as claimed before, so this measures the claim path itself.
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

local threads = {}
function setup(thread)
  table.insert(threads, thread)
end

function init()
  refused = 0
end

function response(status, headers, body)
  if status ~= 200 or not string.find(body, '"code":200,', 1, true) then
    refused = refused + 1
  end
end

function done(summary, latency, requests)
  local total = 0
  for _, thread in ipairs(threads) do total = total + thread:get("refused") end
  io.write(string.format("result: claims=%d seconds=%.1f claims_per_s=%.1f p50=%.2fms p90=%.2fms p99=%.2fms " ..
                         "socket_errors=%d non200_replies=%d\n",
                         summary.requests, summary.duration / 1e6, summary.requests / (summary.duration / 1e6),
                         latency:percentile(50) / 1000, latency:percentile(90) / 1000,
                         latency:percentile(99) / 1000,
                         summary.errors.connect + summary.errors.read + summary.errors.write +
                         summary.errors.timeout, summary.errors.status + total))
end
